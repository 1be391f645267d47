#include <BRep_Writer_Private.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_ProgressStatusAdapter.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>

#include <BRepTools.hxx>
#include <Standard_Failure.hxx>

#include <boost/filesystem/operations.hpp>

#include <ostream>
#include <typeinfo>

namespace velto {
namespace internal {

BRep_Writer_Private::BRep_Writer_Private()
{}

BRep_Writer_Private::~BRep_Writer_Private()
{}

bool BRep_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    myShape.Nullify();
    // The writer's own parameters carry no concurrency switch: the
    // process-wide one, as fresh common parameters read it.
    const bool isParallel = Base_WriterParametersImpl().myConcurrency;
    // Mesh-only parts give their faceted B-rep here only: the model is the
    // user's, and later writers of it must see it unchanged.
    const TopoDS_Shape aShape = ModelAlgo_SceneGraphConverter::ConvertToShape (
        theModel, theFilter, myParameters.Impl()->myRepresentationSelector, myProgressStatus, isParallel);
    if (myProgressStatus.WasCanceled()) {
        // Bodies left unloaded would be missing from the shape.
        return false;
    }
    myShape = aShape;
    return !myShape.IsNull();
}

bool BRep_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (myShape.IsNull()) {
        VELTO_LOG_ERROR ("B-rep writer: nothing to write (no shape was transferred)");
        return false;
    }
    bool isWritten = false;
    {
        Base_OFStream aFile (thePath);
        if (!aFile.IsOpen()) {
            return false;
        }
        isWritten = WriteFile (aFile.Stream());
    }
    if (!isWritten) {
        boost::system::error_code anError;
        boost::filesystem::remove (Base_BoostHelper::ToBoostPath (thePath), anError);
    }
    return isWritten;
}

bool BRep_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (myShape.IsNull()) {
        VELTO_LOG_ERROR ("B-rep writer: nothing to write (no shape was transferred)");
        return false;
    }
    // The type line under which the kernel's test harness saves a shape; the
    // kernel's reader skips every line before its own header.
    theStream << "DBRep_DrawableShape\n";
    try {
        // Version 1 with meshes and without normals: what every kernel
        // release reads (the current version 3 needs 7.6).
        Base_ProgressStatusAdapter aProgress (myProgressStatus);
        BRepTools::Write (myShape, theStream, Standard_True, Standard_False, TopTools_FormatVersion_VERSION_1, aProgress.Start());
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("B-rep writer: " << aFailure.GetMessageString());
        return false;
    } catch (const std::bad_cast&) {
        // The kernel sets the stream's locale as it writes; a file stream
        // whose buffer cannot be flushed then (a full disk) drops its
        // conversion and throws on the next output. The stream failed.
        theStream.setstate (std::ios::badbit);
    }
    theStream.flush();
    if (myProgressStatus.WasCanceled()) {
        // The kernel stops in the middle of the text and says so in it.
        VELTO_LOG_ERROR ("B-rep writer: writing was cancelled");
        return false;
    }
    if (!theStream) {
        VELTO_LOG_ERROR ("B-rep writer: the stream failed");
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
