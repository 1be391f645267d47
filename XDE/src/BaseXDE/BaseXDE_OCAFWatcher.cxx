/*
 * Makes the process-wide XDE application ready for the "XmlXCAF" format and finds a temporary
 * directory from the environment. Init does its work under a once-flag and then sets an atomic
 * flag, which IsInitialized reads without waiting.
 */
#include <BaseXDE_OCAFWatcher.hxx>

#include <TColStd_SequenceOfAsciiString.hxx>
#include <XCAFApp_Application.hxx>
#include <XmlXCAFDrivers.hxx>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace velto {
namespace internal {

namespace {

std::once_flag    THE_BaseXDE_OCAFWatcher_Once;
std::atomic<bool> THE_BaseXDE_OCAFWatcher_Done (false);

} // namespace

std::string TempDirPath()
{
    for (const char* aName : { "TMPDIR", "TMP", "TEMP", "TEMPDIR" }) {
        if (const char* aValue = std::getenv (aName)) {
            return aValue;
        }
    }
    return "/tmp";
}

OCAFWatcher::OCAFWatcher()
{}

OCAFWatcher& OCAFWatcher::Instance()
{
    static OCAFWatcher aWatcher;
    return aWatcher;
}

void OCAFWatcher::Init()
{
    // If the body throws, the once-flag stays open and a later call to Init tries again.
    // Concurrent callers wait until the running one has finished.
    std::call_once (THE_BaseXDE_OCAFWatcher_Once, []() {
        const Handle (XCAFApp_Application) anApplication = XCAFApp_Application::GetApplication();
        TColStd_SequenceOfAsciiString aFormats;
        anApplication->ReadingFormats (aFormats);
        bool isKnown = false;
        for (TColStd_SequenceOfAsciiString::Iterator anIt (aFormats); anIt.More() && !isKnown; anIt.Next()) {
            isKnown = anIt.Value() == "XmlXCAF";
        }
        if (!isKnown) {
            XmlXCAFDrivers::DefineFormat (anApplication);
        }
        // Set as the last step, so IsInitialized answers false while the registration is still
        // running.
        THE_BaseXDE_OCAFWatcher_Done = true;
    });
}

bool OCAFWatcher::IsInitialized() const
{
    return THE_BaseXDE_OCAFWatcher_Done;
}

} // namespace internal
} // namespace velto
