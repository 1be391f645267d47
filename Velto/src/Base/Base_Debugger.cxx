/*
 * Keeps the process-wide debugger, whose level and saving flag are read from the environment when
 * it is constructed, and passes shapes and geometry on to its saver. The Save overloads test both
 * flags before they touch Saver(), so a process that does not save never builds the saver through
 * them. A separate helper forms directory names.
 */
#include <Base_Debugger.hxx>

#include <Base_Environment.hxx>
#include <Base_SpinLock.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace Base_DebuggerTools {

static Base_SpinLock     THE_LOCK;
static std::atomic<bool> THE_IS_MADE (false);

inline Base_Debugger& Instance()
{
    static Base_Debugger aDebugger;
    return aDebugger;
}

} // namespace Base_DebuggerTools

Base_Debugger::Base_Debugger()
    : myLevel (0), myIsSaving (false)
{
    // The same once-read value the logger's threshold rule uses.
    myLevel    = Base_Environment::DebugLevel();
    myIsSaving = !Base_DebuggerSaver::DirectoryFromEnvironment().empty() && Base_Environment::BoolEnvVar ("VELTO_DEBUG_SAVE", false);
}

Base_DebuggerSaver& Base_Debugger::Saver()
{
    // Concurrent first callers wait for one construction; if it throws, the next call tries again.
    std::call_once (mySaverOnce, [this] { mySaver.reset (new Base_DebuggerSaver()); });
    return *mySaver;
}

Base_Debugger::~Base_Debugger()
{}

Base_Debugger& Base_Debugger::GlobalInstance()
{
    // The acquire load pairs with the release store below: a thread that reads true also sees the
    // finished instance and skips the spin lock.
    if (!Base_DebuggerTools::THE_IS_MADE.load (std::memory_order_acquire)) {
        std::lock_guard<Base_SpinLock> aLock (Base_DebuggerTools::THE_LOCK);
        Base_DebuggerTools::Instance();
        Base_DebuggerTools::THE_IS_MADE.store (true, std::memory_order_release);
    }
    return Base_DebuggerTools::Instance();
}

void Base_Debugger::Save (const TopoDS_Shape& theShape)
{
    if (myLevel != 0 && myIsSaving) {
        Saver().Save (theShape);
    }
}

void Base_Debugger::Save (const TopoDS_Shape& theShape, const char* theName)
{
    if (myLevel != 0 && myIsSaving) {
        Saver().Save (theShape, theName, Base_DebuggerSaver::PrefixTag());
    }
}

void Base_Debugger::Save (const opencascade::handle<Standard_Transient>& theObject)
{
    if (myLevel != 0 && myIsSaving) {
        Saver().Save (theObject);
    }
}

void Base_Debugger::Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName)
{
    if (myLevel != 0 && myIsSaving) {
        Saver().Save (theObject, theName, Base_DebuggerSaver::PrefixTag());
    }
}

Base_UTF16String Base_FaultyShapeSaver::MakeSaverDirectory (const Base_UTF16String& theBase, const Base_UTF16String& theName)
{
    Base_UTF16String::StringType aName = theName.String();
    for (unsigned short& aChar : aName) {
        // With the base "out" and the name "a/b" the result is "out/a_b", so a name adds just one
        // directory level.
        if (aChar == '/') {
            aChar = '_';
        }
    }
    return theBase + Base_UTF16String ("/") + Base_UTF16String (aName);
}

} // namespace internal
} // namespace velto
