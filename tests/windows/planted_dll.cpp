// A DLL of no use, for dll_search_test to plant where no DLL should be found.
extern "C" __declspec(dllexport) int KanzaroPlanted() { return 1; }
