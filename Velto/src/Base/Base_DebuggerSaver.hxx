#ifndef _Base_DebuggerSaver_HeaderFile
#define _Base_DebuggerSaver_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_DebuggerSaveDriver.hxx>
#include <Base_TransientHash.hxx>
#include <Base_TypeDataMap.hxx>

#include <TopoDS_Shape.hxx>

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

//! Writes shapes and kernel objects to numbered files in the debug
//! directory through drivers chosen by the object's type.
class VELTO_EXPORT Base_DebuggerSaver
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char> > StringType;

    //! Tag of the overloads that number the given name.
    struct PrefixTag
    {};

    //! Output directory from "VELTO_DEBUG_SAVE_DIR" (else "."); the built-in
    //! drivers and the table of driver libraries.
    Base_DebuggerSaver();
    ~Base_DebuggerSaver();

    Base_DebuggerSaver (const Base_DebuggerSaver&) = delete;
    Base_DebuggerSaver& operator= (const Base_DebuggerSaver&) = delete;

    void Save (const TopoDS_Shape& theShape);
    void Save (const TopoDS_Shape& theShape, const char* theName, const PrefixTag&);
    //! BRep text to exactly that file; nothing when it cannot be created.
    void Save (const TopoDS_Shape& theShape, const char* theFileName);

    void Save (const opencascade::handle<Standard_Transient>& theObject);
    void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName, const PrefixTag&);
    //! theName goes to the driver as it is (no directory, no number).
    void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName);

    opencascade::handle<Base_DebuggerSaveDriver> FindDriver (const opencascade::handle<Standard_Transient>& theObject);
    opencascade::handle<Base_DebuggerSaveDriver> FindDriver (const opencascade::handle<Standard_Type>& theType);

    //! Loads "lib" + name + ".so" and asks its factory for the type's driver.
    static opencascade::handle<Base_DebuggerSaveDriver> FindDriver (const std::string& theLibraryName,
                                                                    const std::string& theTypeName);
    static std::string FullLibName (const std::string& theName);

    //! Directory + "/" + name + "_%04d" of the next number.
    std::string ConstructFileNamePrefix (const char* theName);

    const StringType& OutputDirectory() const { return myDirectory; }

    //! "VELTO_DEBUG_SAVE_DIR", else ".": the directory a saver made now would write to.
    static StringType DirectoryFromEnvironment();

    void Register (const opencascade::handle<Base_DebuggerSaveDriver>& theDriver);

private:
    std::mutex                                                                            myMutex;
    StringType                                                                            myDirectory;
    std::atomic<int>                                                                      myCounter;
    Base_TypeDataMap<opencascade::handle<Base_DebuggerSaveDriver> >                       myDrivers;
    std::unordered_set<opencascade::handle<Standard_Type>, Base_TransientHash, Base_TransientEqual> myNoDriver;
    std::unordered_map<std::string, std::string>                                          myLibraries;
};

} // namespace internal
} // namespace velto

#endif
