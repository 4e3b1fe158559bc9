// The twelve factor tables, defined one group of three categories per source file.
#pragma once

#include "engine/factor_table.h"

namespace kanzaro::tables {

extern const FactorTable kLength;              // 0 長さ
extern const FactorTable kArea;                // 1 面積
extern const FactorTable kVolume;              // 2 体積
extern const FactorTable kForce;               // 3 力・重量
extern const FactorTable kPressure;            // 4 圧力・応力
extern const FactorTable kMoment;              // 5 モーメント・トルク
extern const FactorTable kTime;                // 6 時間
extern const FactorTable kAngle;               // 7 角度
extern const FactorTable kDensity;             // 8 密度
extern const FactorTable kUnitWeight;          // 9 単位体積当りの重量
extern const FactorTable kViscosity;           // 10 粘度
extern const FactorTable kKinematicViscosity;  // 11 動粘度

}  // namespace kanzaro::tables
