#include <STL_Writer_Private.hxx>

#include <Base_Logger.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelAlgo_NamedFaceLosses.hxx>
#include <ModelG_WriterHelper.hxx>
#include <STLBase_AsciiFormatter.hxx>
#include <STLBase_BinaryFormatter.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>

#include <Standard_CLocaleSentry.hxx>

namespace velto {
namespace internal {

STL_Writer_Private::STL_Writer_Private()
{}

STL_Writer_Private::~STL_Writer_Private()
{}

bool STL_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    const std::shared_ptr<Base_WriterParametersImpl>& anImpl = myParameters.Impl();
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, myProgressStatus)) {
        return false;
    }
    // The faces the mesher leaves out are named below, each once.
    const ModelAlgo_NamedFaceLosses aNamed (theModel, theFilter);
    // Paths counted before the scene is built, too: building it already
    // walks every path (appearances are applied per path), so a model of
    // nested shared assemblies would never get to the count after it.
    if (!ModelG_ExpansionBound::Check (theModel, anImpl->myRepresentationSelector, "STL", anImpl->myConcurrency,
                                       ModelG_ExpansionBound::Cost(), &myProgressStatus)) {
        return false;
    }
    const std::shared_ptr<X3DBase_SceneGraph> aScene = ModelAlgo_SceneGraphConverter::ConvertToPoly (
        theModel, theFilter, myProgressStatus, anImpl->myConcurrency, anImpl->myRepresentationSelector);
    ModelG_WriterHelper::ReportUnmeshedFaces (theModel, theFilter, "STL");
    ModelG_WriterHelper::ReportUnwrittenSets (theModel, theFilter, "STL", false);
    // The scene shares what the model shares; the file repeats it per path.
    if (aScene && !ModelG_ExpansionBound::Check (theModel, anImpl->myRepresentationSelector, "STL")) {
        return false;
    }
    // The binary form keeps coordinates in 32 bits; the text one in twelve digits.
    if (aScene && !myParameters.IsText()) {
        ModelG_WriterHelper::ReportSinglePrecision (theModel, "STL");
    }
    const bool isTransferred = Transfer (aScene);
    myIsModel                = isTransferred;
    return isTransferred;
}

bool STL_Writer_Private::Transfer (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph)
{
    if (!myRWInfo) {
        NewRWInfo();
    }
    mySceneGraph = theSceneGraph;
    myIsModel    = false;
    return static_cast<bool> (mySceneGraph);
}

bool STL_Writer_Private::Transfer (const opencascade::handle<X3DBase_Document>& theDocument)
{
    if (theDocument.IsNull()) {
        return false;
    }
    return Transfer (theDocument->SceneGraph());
}

bool STL_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (!mySceneGraph || !theStream.good()) {
        return false;
    }
    Standard_CLocaleSentry aLocale;
    std::unique_ptr<STLBase_Formatter> aFormatter;
    if (myParameters.IsText()) {
        aFormatter.reset (new STLBase_AsciiFormatter (theStream));
    } else {
        aFormatter.reset (new STLBase_BinaryFormatter (theStream));
    }
    aFormatter->SetUnitFactor (myParameters.Impl()->UnitCoef());
    if (!aFormatter->Format (mySceneGraph, myProgressStatus, myParameters)) {
        VELTO_LOG_ERROR ("STL writer: the output stream failed");
        return false;
    }
    if (myIsModel && aFormatter->NumberOfWrittenFacets() == 0) {
        // A model of lines or points alone (or of triangles of no area)
        // would give a file of no facet, taken for a conversion: refused as
        // the OBJ and glTF writers refuse it.
        VELTO_LOG_WARNING ("STL writer: the model holds no triangles to write");
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
