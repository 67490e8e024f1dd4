// SPDX-License-Identifier: MIT
// Loading the service: the load count, the process-wide lock and the
// entry points bound with dlsym.
#include "drawing/DynamicGDIPlusAPI.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "drawing/gdip_binding_p.h"

namespace orbimeter {

namespace {

inline constexpr const char* kFontconfigLibraryName = "libfontconfig.so.1";

// Everything here is constant-initialised, so it exists before any static
// constructor runs and is never destroyed: loading from a static object of
// another file, at start-up or at exit, is safe.
struct TLoaderState {
  int Count = 0;
  void* Cairo = nullptr;
  void* Fontconfig = nullptr;
  TCairoApi CairoApi;
  TFontconfigApi FontconfigApi;
};

constinit std::mutex gLock;
constinit TLoaderState gState;
constinit std::atomic<const TCairoApi*> gCairo{nullptr};
constinit std::atomic<const TFontconfigApi*> gFontconfig{nullptr};
constinit std::atomic<std::uint64_t> gGeneration{0};
constinit std::atomic<int> gLiveContexts{0};

// dlsym gives an object pointer; copying its bits is the portable way to
// turn it into a function pointer.
template <class Function>
bool Bind(void* library, const char* name, Function& function) {
  void* symbol = dlsym(library, name);
  static_assert(sizeof(symbol) == sizeof(function));
  std::memcpy(&function, &symbol, sizeof(function));
  return symbol != nullptr;
}

#define ORBIMETER_BIND_ENTRY(name) resolved = Bind(library, #name, api.name) && resolved;

bool BindCairo(void* library, TCairoApi& api) {
  bool resolved = true;
  ORBIMETER_CAIRO_ENTRY_POINTS(ORBIMETER_BIND_ENTRY)
  return resolved;
}

bool BindFontconfig(void* library, TFontconfigApi& api) {
  bool resolved = true;
  ORBIMETER_FONTCONFIG_ENTRY_POINTS(ORBIMETER_BIND_ENTRY)
  return resolved;
}

#undef ORBIMETER_BIND_ENTRY

// A library that served once keeps its code mapped after its last release.
// cairo's dependencies (pixman, FreeType, fontconfig) set up process-wide
// tables when they are mapped and never free them, so unmapping would leak
// them anew with every load; pinned, a load after a release costs nothing.
// Only the handle is let go and the entry points forgotten.
void Pin(const char* libraryName) {
  if (void* pinned = dlopen(libraryName, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(pinned);
}

void OpenFontconfig() {
  gState.Fontconfig = dlopen(kFontconfigLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!gState.Fontconfig) return;
  if (BindFontconfig(gState.Fontconfig, gState.FontconfigApi)) {
    Pin(kFontconfigLibraryName);
    gFontconfig.store(&gState.FontconfigApi);
    return;
  }
  gState.FontconfigApi = {};
  dlclose(gState.Fontconfig);
  gState.Fontconfig = nullptr;
}

void Open(const char* libraryName) {
  if (!libraryName) return;
  void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  if (!BindCairo(library, gState.CairoApi)) {
    gState.CairoApi = {};
    dlclose(library);
    return;
  }
  Pin(libraryName);
  gState.Cairo = library;
  OpenFontconfig();
  gGeneration.fetch_add(1);
  gCairo.store(&gState.CairoApi);
}

void Close() {
  gCairo.store(nullptr);
  gFontconfig.store(nullptr);
  // cairo keeps font and pattern caches in static data; hand them back
  // before the code that owns them goes.
  if (gLiveContexts.load() == 0) gState.CairoApi.cairo_debug_reset_static_data();
  dlclose(gState.Cairo);
  if (gState.Fontconfig) dlclose(gState.Fontconfig);
  gState.Cairo = nullptr;
  gState.Fontconfig = nullptr;
  gState.CairoApi = {};
  gState.FontconfigApi = {};
}

}  // namespace

bool LoadGDIPlus() { return LoadGDIPlus(kGDIPlusLibraryName); }

bool LoadGDIPlus(const char* libraryName) {
  const std::lock_guard<std::mutex> lock(gLock);
  if (gState.Count < INT32_MAX) ++gState.Count;
  if (!gState.Cairo) Open(libraryName);
  return gState.Cairo != nullptr;
}

void ReleaseGDIPlus() {
  const std::lock_guard<std::mutex> lock(gLock);
  if (gState.Count > 0) --gState.Count;
  if (gState.Count == 0 && gState.Cairo) Close();
}

bool IsGDIPlusLoaded() { return gCairo.load() != nullptr; }

int GDIPlusLoadCount() {
  const std::lock_guard<std::mutex> lock(gLock);
  return gState.Count;
}

const TCairoApi* CairoApi() { return gCairo.load(); }

const TFontconfigApi* FontconfigApi() { return gFontconfig.load(); }

std::uint64_t CairoGeneration() { return gGeneration.load(); }

bool AcquireCairoContext(TCairoApi& Api, std::uint64_t& Generation) {
  const std::lock_guard<std::mutex> lock(gLock);
  if (!gState.Cairo) return false;
  Api = gState.CairoApi;
  Generation = gGeneration.load();
  gLiveContexts.fetch_add(1);
  return true;
}

void ReleaseCairoContext() { gLiveContexts.fetch_sub(1); }

ARGB ColorToARGB(TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  return 0xFF000000u | (std::uint32_t{GetRValue(rgb)} << 16) | (std::uint32_t{GetGValue(rgb)} << 8) | GetBValue(rgb);
}

}  // namespace orbimeter
