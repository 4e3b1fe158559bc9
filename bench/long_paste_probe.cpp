// A paste of a long number into the real window, offscreen: how long the
// event loop is held by the paste, by the next paint and by the conversion,
// and the peak memory beside the text's own size; next to the least work the
// job needs (one copy of the text and its UTF-8 form, in bare standard calls).
//   long_paste_probe [MEGABYTES]   (default 10; ninja bench_long_paste)
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/main_form.h"

namespace {

// Resident and peak resident memory now, in KiB ("VmRSS" and "VmHWM").
long StatusKiB(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kib = 0;
  const std::size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, field, length) == 0) kib = std::strtol(line + length + 1, nullptr, 10);
  }
  std::fclose(status);
  return kib;
}

template <typename Step>
double Milliseconds(Step step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One copy of the UTF-16 text and its UTF-8 form, the text being ASCII.
double FloorMilliseconds(const std::u16string& text, std::size_t& checksum) {
  const auto start = std::chrono::steady_clock::now();
  const std::u16string copy = text;
  std::string utf8(copy.size(), '\0');
  for (std::size_t i = 0; i < copy.size(); ++i) utf8[i] = static_cast<char>(copy[i]);
  checksum += utf8.size() + static_cast<unsigned char>(utf8[utf8.size() / 2]);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char* argv[]) {
  const long megabytes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10;
  QApplication app(argc, argv);
  auto* form = new kanzaro::main_form;
  form->show();
  if (!QTest::qWaitForWindowExposed(form)) return 1;
  form->Combo1->setCurrentIndex(0);  // length, mm -> mm
  form->Combo1_Click();

  const long baseline = StatusKiB("VmRSS");
  const qsizetype length = megabytes * 1'000'000;
  const QString text = QStringLiteral("1.") + QString(length - 4, u'0') + QStringLiteral("e5");
  QGuiApplication::clipboard()->setText(text);
  const long with_text = StatusKiB("VmRSS");

  form->Text1->setFocus();
  const double paste =
      Milliseconds([&] { QTest::keyClick(form->Text1, Qt::Key_V, Qt::ControlModifier); });
  const double paint = Milliseconds([&] { form->repaint(); });
  const double convert = Milliseconds([&] { form->Command3_Click(); });
  const long after = StatusKiB("VmRSS");
  const long peak = StatusKiB("VmHWM");

  std::size_t checksum = 0;
  const std::u16string bare(reinterpret_cast<const char16_t*>(text.utf16()),
                            static_cast<std::size_t>(text.size()));
  const double floor = FloorMilliseconds(bare, checksum);

  const double text_mib = static_cast<double>(text.size()) * 2 / (1024.0 * 1024.0);
  std::printf("text: %lld characters (%.1f MiB as UTF-16); result %s\n",
              static_cast<long long>(text.size()), text_mib,
              form->Text2->text().toUtf8().constData());
  std::printf("paste %.1f ms, paint %.1f ms, convert %.1f ms (longest hold %.1f ms)\n", paste,
              paint, convert, std::max({paste, paint, convert}));
  std::printf("floor (copy + UTF-8) %.1f ms; paste + convert / floor = %.1f\n", floor,
              (paste + convert) / floor);
  const auto times_text = [&](long kib) { return static_cast<double>(kib) / 1024.0 / text_mib; };
  std::printf(
      "resident beyond the window: %.1f x the text with it on the clipboard, %.1f x "
      "after the paste and the conversion; peak %.1f x (building the text included)\n",
      times_text(with_text - baseline), times_text(after - baseline), times_text(peak - baseline));
  // 1.000...0e5 is 1e5 exactly; anything else is a fault, not a figure.
  const bool exact = form->Text2->text() == QStringLiteral("100000");
  delete form;
  return exact && checksum != 0 ? 0 : 1;
}
