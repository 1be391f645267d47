#ifndef _Base_Debugger_HeaderFile
#define _Base_Debugger_HeaderFile

#include <Base_DebuggerSaver.hxx>
#include <Base_UTF16String.hxx>

#include <memory>
#include <mutex>

namespace velto {
namespace internal {

//! The process-wide debug mode: a level ("VELTO_DEBUG") that also opens the
//! logger's lowest levels, and, with "VELTO_DEBUG_SAVE", saving of the shapes
//! and geometry the algorithms hand it.
class VELTO_EXPORT Base_Debugger
{
public:
    static Base_Debugger& GlobalInstance();

    int  DebugLevel() const { return myLevel; }
    bool IsSaving() const { return myIsSaving; }

    //! Nothing unless the level is non-zero and saving is on.
    void Save (const TopoDS_Shape& theShape);
    void Save (const TopoDS_Shape& theShape, const char* theName);
    void Save (const opencascade::handle<Standard_Transient>& theObject);
    void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName);

    //! Made on first use: its built-in drivers reach into the kernel's
    //! geometry libraries, which a process that never saves need not touch.
    Base_DebuggerSaver& Saver();

    Base_Debugger();
    ~Base_Debugger();

    Base_Debugger (const Base_Debugger&) = delete;
    Base_Debugger& operator= (const Base_Debugger&) = delete;

    int                                 myLevel;
    bool                                myIsSaving;
    std::once_flag                      mySaverOnce;
    std::unique_ptr<Base_DebuggerSaver> mySaver;
};

//! Directory rule of the faulty-shape savers of the readers.
class VELTO_EXPORT Base_FaultyShapeSaver
{
public:
    //! theBase + "/" + theName with every "/" of theName made "_".
    static Base_UTF16String MakeSaverDirectory (const Base_UTF16String& theBase, const Base_UTF16String& theName);
};

} // namespace internal
} // namespace velto

#endif
