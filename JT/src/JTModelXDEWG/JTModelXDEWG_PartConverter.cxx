#include <JTModelXDEWG_PartConverter.hxx>

#include <JTModelXDEWG_RepresentationConverter.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>

namespace velto {
namespace internal {

void JTModelXDEWG_PartConverter::Convert (const ModelData_Part&                     thePart,
                                          const TCollection_ExtendedString&         theName,
                                          const JT_WriterParameters&                theParameters,
                                          const std::shared_ptr<Base_RWInfo>&       theInfo,
                                          Base_ProgressStatus&                      theStatus,
                                          opencascade::handle<JTWGTopo_PartTarget>& theResult)
{
    VELTO_LOG_TRACE ("Starting converting part " << theName);
    if (theParameters.SavePolyRepresentation()) {
        ModelData_Part aPart = thePart;
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aPart, false, ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true),
                                                          Base_UTF16String());
    }
    int aCount = 0;
    for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext(); anIt.Next()) {
        ++aCount;
    }
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCount));
    const opencascade::handle<JTWGTopo_PartTarget> aTarget = new JTWGTopo_PartTarget();
    JTModelXDEWG_RepresentationConverter           aConverter (thePart, theName, theParameters, theInfo, aScope, aTarget);
    thePart.Accept (aConverter);
    theResult = aTarget;
    VELTO_LOG_TRACE ("Finished converting part " << theName);
}

} // namespace internal
} // namespace velto
