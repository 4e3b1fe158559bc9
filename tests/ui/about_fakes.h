// Fakes for the version dialog's seams: a registry that records what was
// asked, a file search over a fixed set of paths, a starter and a prompter
// that record their calls.
#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>

#include "registry/memory_registry_store.h"
#include "registry/sys_info_locations.h"
#include "ui/about/file_search.h"
#include "ui/about/frm_about.h"
#include "ui/about/program_starter.h"
#include "ui/message_prompter.h"

namespace kanzaro::about_testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

inline const QString kUnavailable = U("現時点ではｼｽﾃﾑ情報を使用できません");

// A location as RecordingRegistry notes it: the key path, "\\" and the value name.
inline QString Asked(const RegistryLocation& where) {
  return QString::fromStdString(std::string(where.key_path) + "\\" + std::string(where.value_name));
}

// A MemoryRegistryStore that notes each key and value name asked for, through
// the real capacity rule of RegistryStore::ReadValue.
class RecordingRegistry final : public RegistryStore {
 public:
  MemoryRegistryStore values;
  mutable QStringList asked;  // as Asked() spells them

  // Stores `value` at one of the dialog's locations.
  void Put(const RegistryLocation& where, RegistryValue value) {
    values.SetValue(RegistryRoot::kLocalMachine, where.key_path, where.value_name,
                    std::move(value));
  }

 private:
  std::optional<RegistryValue> Lookup(RegistryRoot root, std::string_view key_path,
                                      std::string_view value_name) const override {
    asked << Asked({key_path, value_name});
    return values.ReadValue(root, key_path, value_name);
  }
};

class FakeFileSearch final : public FileSearch {
 public:
  QSet<QString> files;
  mutable QStringList searched;

  bool FindsOrdinaryFile(const QString& path) const override {
    searched << path;
    return files.contains(path);
  }
};

class RecordingStarter final : public ProgramStarter {
 public:
  bool succeeds = true;
  QStringList started;

  bool Start(const QString& program) override {
    started << program;
    return succeeds;
  }
};

class RecordingPrompter final : public MessagePrompter {
 public:
  QList<QPair<QWidget*, QString>> prompts;

  void ShowMessage(QWidget* parent, const QString& prompt) override {
    prompts.append({parent, prompt});
  }
};

// One set of fakes, handed to a dialog as its seams.
struct FakeSeams {
  RecordingRegistry registry;
  FakeFileSearch file_search;
  RecordingStarter starter;
  RecordingPrompter prompter;

  bool high_contrast = false;

  AboutSeams Seams() { return {registry, file_search, starter, prompter, high_contrast}; }
};

}  // namespace kanzaro::about_testing
