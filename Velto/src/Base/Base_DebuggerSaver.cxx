#include <Base_DebuggerSaver.hxx>

#include <Base_DebuggerBuiltinSaveDrivers.hxx>
#include <Base_Logger.hxx>

#include <BRepTools.hxx>
#include <OSD_SharedLibrary.hxx>

#include <cstdio>
#include <cstdlib>

namespace velto {
namespace internal {

Base_DebuggerSaver::Base_DebuggerSaver()
    : myDirectory (DirectoryFromEnvironment()), myCounter (0)
{
    Register (new Base_DebuggerGeometrySaveDriver());
    Register (new Base_DebuggerGeometry2dSaveDriver());
    Register (new Base_DebuggerArray1OfPntSaveDriver());
    Register (new Base_DebuggerAdaptor3dHCurveOnSurfaceSaveDriver());
    Register (new Base_DebuggerGeom2dAdaptorHCurveSaveDriver());
    Register (new Base_DebuggerGeomAdaptorHCurveSaveDriver());
    Register (new Base_DebuggerGeomAdaptorHSurfaceSaveDriver());
    myLibraries["X3DBase_Document"] = "VeltoX3D";
    myLibraries["X3DCore_X3DNode"]  = "VeltoX3D";
}

Base_DebuggerSaver::~Base_DebuggerSaver()
{}

Base_DebuggerSaver::StringType Base_DebuggerSaver::DirectoryFromEnvironment()
{
    const char* aDir = std::getenv ("VELTO_DEBUG_SAVE_DIR");
    return aDir ? aDir : ".";
}

void Base_DebuggerSaver::Register (const opencascade::handle<Base_DebuggerSaveDriver>& theDriver)
{
    myDrivers.Register (theDriver->SourceType(), theDriver);
}

std::string Base_DebuggerSaver::ConstructFileNamePrefix (const char* theName)
{
    char aNumber[32];
    std::snprintf (aNumber, sizeof (aNumber), "_%04d", myCounter.fetch_add (1));
    return std::string (myDirectory.c_str()) + "/" + theName + aNumber;
}

void Base_DebuggerSaver::Save (const TopoDS_Shape& theShape)
{
    Save (theShape, "velto_debug_object", PrefixTag());
}

void Base_DebuggerSaver::Save (const TopoDS_Shape& theShape, const char* theName, const PrefixTag&)
{
    const std::string aFile = ConstructFileNamePrefix (theName) + ".brep";
    Save (theShape, aFile.c_str());
}

void Base_DebuggerSaver::Save (const TopoDS_Shape& theShape, const char* theFileName)
{
    BRepTools::Write (theShape, theFileName); // false for a file that cannot be created: ignored
}

void Base_DebuggerSaver::Save (const opencascade::handle<Standard_Transient>& theObject)
{
    Save (theObject, "velto_debug_object", PrefixTag());
}

void Base_DebuggerSaver::Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName, const PrefixTag&)
{
    if (theObject.IsNull()) {
        return;
    }
    const opencascade::handle<Base_DebuggerSaveDriver> aDriver = FindDriver (theObject);
    if (!aDriver.IsNull()) {
        aDriver->Save (theObject, ConstructFileNamePrefix (theName).c_str());
    }
}

void Base_DebuggerSaver::Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName)
{
    if (theObject.IsNull()) {
        return;
    }
    const opencascade::handle<Base_DebuggerSaveDriver> aDriver = FindDriver (theObject);
    if (!aDriver.IsNull()) {
        aDriver->Save (theObject, theName);
    }
}

opencascade::handle<Base_DebuggerSaveDriver> Base_DebuggerSaver::FindDriver (const opencascade::handle<Standard_Transient>& theObject)
{
    return FindDriver (theObject->DynamicType());
}

opencascade::handle<Base_DebuggerSaveDriver> Base_DebuggerSaver::FindDriver (const opencascade::handle<Standard_Type>& theType)
{
    std::lock_guard<std::mutex>                  aLock (myMutex);
    opencascade::handle<Base_DebuggerSaveDriver> aDriver;
    if (myDrivers.Find (theType, aDriver)) {
        return aDriver;
    }
    if (myNoDriver.count (theType) != 0) {
        return aDriver;
    }
    for (opencascade::handle<Standard_Type> aType = theType; !aType.IsNull();) {
        const auto anIt = myLibraries.find (aType->Name());
        if (anIt != myLibraries.end()) {
            aDriver = FindDriver (anIt->second, aType->Name());
            if (!aDriver.IsNull()) {
                myDrivers.Register (aDriver->SourceType(), aDriver);
                return aDriver;
            }
            break;
        }
        const opencascade::handle<Standard_Type>& aParent = aType->Parent();
        if (aParent == aType) {
            break;
        }
        aType = aParent;
    }
    myNoDriver.insert (theType);
    VELTO_LOG_WARNING ("Failed to find a save-driver for " << theType->Name());
    return opencascade::handle<Base_DebuggerSaveDriver>();
}

std::string Base_DebuggerSaver::FullLibName (const std::string& theName)
{
    return "lib" + theName + ".so";
}

opencascade::handle<Base_DebuggerSaveDriver> Base_DebuggerSaver::FindDriver (const std::string& theLibraryName,
                                                                            const std::string& theTypeName)
{
    const std::string aFile = FullLibName (theLibraryName);
    // Kept for the process's life: the drivers it makes live in the registry.
    OSD_SharedLibrary* aLibrary = new OSD_SharedLibrary (aFile.c_str());
    if (!aLibrary->DlOpen (OSD_RTLD_LAZY)) {
        VELTO_LOG_WARNING ("Failed to load " << aFile);
        delete aLibrary;
        return opencascade::handle<Base_DebuggerSaveDriver>();
    }
    const OSD_Function aSymbol = aLibrary->DlSymb ("velto_debug_save_factory");
    if (!aSymbol) {
        const char* anError = aLibrary->DlError();
        VELTO_LOG_WARNING ("Failed to find symbol velto_debug_save_factory() in " << aFile << "; error: "
                                                                                 << (anError ? anError : ""));
        return opencascade::handle<Base_DebuggerSaveDriver>();
    }
    // The loader hands every symbol out as one function type; through
    // void (*)(), the type that stands for any function, it becomes the
    // factory's own type without a cast between unrelated signatures.
    return reinterpret_cast<velto_debug_save_factory_t> (reinterpret_cast<void (*)()> (aSymbol)) (theTypeName.c_str());
}

} // namespace internal
} // namespace velto
