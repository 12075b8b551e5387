// Counts, for each frame that the window draws, the shaders that Quick 3D bakes, the pipelines that Qt makes and the
// programs that llvmpipe makes with LLVM, and writes one line for each frame in which any of them happened:
//
//     TIME_MS FRAME INTERVAL_MS DRAWING_MS BAKES PIPELINES MODULES OPTIMISED
//
// TIME_MS is the wall clock's at the frame's end, in milliseconds since 1970; FRAME counts the frames drawn;
// INTERVAL_MS is the time since the end of the frame drawn before, or since the library was loaded, and DRAWING_MS the
// time from the frame's start to its end, through Qt Quick's synchronising, drawing and presenting. MODULES counts the
// LLVM modules that were made into machine code, OPTIMISED those of them that LLVM optimised and compiled: the others
// had their machine code from the driver's shader cache. The lines go to the file that KAVREL_PROBE_FILE names, or to
// standard error.
//
// Preloaded, it stands in for one function of each library and passes every call on to the real one. Each is called
// from another library, so through the procedure linkage table, which is what lets a preloaded definition win. The
// declarations give the functions as the processor sees them: `this` first, after the hidden pointer to a result
// that is returned in memory.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

namespace {

std::atomic<int> Bakes;
std::atomic<int> Pipelines;
std::atomic<int> Modules;
std::atomic<int> Optimised;

/// The definition that the preloaded one hides.
template <typename Function>
Function Real(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        std::fprintf(stderr, "frame probes: %s is in none of the libraries loaded\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

double Now() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    return std::chrono::duration_cast<Milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Writes the lines; used on the thread that draws.
class Record {
public:
    Record() {
        const char* name = std::getenv("KAVREL_PROBE_FILE");
        _file = name && *name ? std::fopen(name, "w") : stderr;
        if (!_file) {
            std::fprintf(stderr, "frame probes: cannot write %s\n", name);
            std::abort();
        }
    }

    void BeginFrame() { _start = Now(); }

    void EndFrame() {
        const double now = Now();
        ++_frame;
        const int bakes = Bakes.exchange(0);
        const int pipelines = Pipelines.exchange(0);
        const int modules = Modules.exchange(0);
        const int optimised = Optimised.exchange(0);
        if (bakes || pipelines || modules || optimised) {
            std::fprintf(_file, "%.1f %ld %.1f %.1f %d %d %d %d\n", now, _frame, now - _lastEnd, now - _start, bakes,
                         pipelines, modules, optimised);
            std::fflush(_file);
        }
        _lastEnd = now;
    }

private:
    std::FILE* _file;
    long _frame = 0;
    double _lastEnd = Now();
    double _start = _lastEnd;
};

Record& TheRecord() {
    static Record record;
    return record;
}

// Starts the first frame's interval when the library is loaded, near the start of the process.
[[maybe_unused]] const Record& Loaded = TheRecord();

}  // namespace

extern "C" {

// QShader QShaderBaker::bake()
[[gnu::visibility("default")]] void* ProbeBake(void* shader, void* baker) asm("_ZN12QShaderBaker4bakeEv");
// QRhiGraphicsPipeline* QRhi::newGraphicsPipeline()
[[gnu::visibility("default")]] void* ProbeNewGraphicsPipeline(void* rhi) asm("_ZN4QRhi19newGraphicsPipelineEv");
// QRhi::FrameOpResult QRhi::beginFrame(QRhiSwapChain*, QRhi::BeginFrameFlags)
[[gnu::visibility("default")]] int ProbeBeginFrame(void* rhi, void* swapChain, int flags) asm(
    "_ZN4QRhi10beginFrameEP13QRhiSwapChain6QFlagsINS_14BeginFrameFlagEE");
// QRhi::FrameOpResult QRhi::endFrame(QRhiSwapChain*, QRhi::EndFrameFlags)
[[gnu::visibility("default")]] int ProbeEndFrame(void* rhi, void* swapChain, int flags) asm(
    "_ZN4QRhi8endFrameEP13QRhiSwapChain6QFlagsINS_12EndFrameFlagEE");
// llvm::ExecutionEngine* llvm::EngineBuilder::create(llvm::TargetMachine*), once for each module that is compiled
[[gnu::visibility("default")]] void* ProbeCreateEngine(void* builder, void* target) asm(
    "_ZN4llvm13EngineBuilder6createEPNS_13TargetMachineE");
// LLVMErrorRef LLVMRunPasses(LLVMModuleRef, const char* passes, LLVMTargetMachineRef, LLVMPassBuilderOptionsRef), which
// the driver skips for a module whose machine code it has in its cache. It runs a default pipeline first, and then
// passes of its own choosing.
[[gnu::visibility("default")]] void* LLVMRunPasses(void* module, const char* passes, void* target, void* options);

void* ProbeBake(void* shader, void* baker) {
    static const auto real = Real<void* (*)(void*, void*)>("_ZN12QShaderBaker4bakeEv");
    ++Bakes;
    return real(shader, baker);
}

void* ProbeNewGraphicsPipeline(void* rhi) {
    static const auto real = Real<void* (*)(void*)>("_ZN4QRhi19newGraphicsPipelineEv");
    ++Pipelines;
    return real(rhi);
}

int ProbeBeginFrame(void* rhi, void* swapChain, int flags) {
    static const auto real =
        Real<int (*)(void*, void*, int)>("_ZN4QRhi10beginFrameEP13QRhiSwapChain6QFlagsINS_14BeginFrameFlagEE");
    TheRecord().BeginFrame();
    return real(rhi, swapChain, flags);
}

int ProbeEndFrame(void* rhi, void* swapChain, int flags) {
    static const auto real =
        Real<int (*)(void*, void*, int)>("_ZN4QRhi8endFrameEP13QRhiSwapChain6QFlagsINS_12EndFrameFlagEE");
    const int result = real(rhi, swapChain, flags);
    TheRecord().EndFrame();
    return result;
}

void* ProbeCreateEngine(void* builder, void* target) {
    static const auto real = Real<void* (*)(void*, void*)>("_ZN4llvm13EngineBuilder6createEPNS_13TargetMachineE");
    ++Modules;
    return real(builder, target);
}

void* LLVMRunPasses(void* module, const char* passes, void* target, void* options) {
    static const auto real = Real<void* (*)(void*, const char*, void*, void*)>("LLVMRunPasses");
    if (std::strncmp(passes, "default<", 8) == 0) ++Optimised;
    return real(module, passes, target, options);
}
}
