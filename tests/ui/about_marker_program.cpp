// A tiny program for the start test. Next to itself it writes "started"
// (holding its argument count), waits for a file "go", then writes
// "finished", so the test can tell that whoever started it did not wait.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  if (argc < 1) return 2;
  const fs::path dir = fs::absolute(fs::path(argv[0])).parent_path();
  { std::ofstream(dir / "started") << (argc - 1) << '\n'; }

  using namespace std::chrono_literals;
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  bool went = false;
  while (!(went = fs::exists(dir / "go")) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(10ms);
  }
  std::ofstream(dir / "finished") << (went ? "go" : "gave up") << '\n';
  return 0;
}
