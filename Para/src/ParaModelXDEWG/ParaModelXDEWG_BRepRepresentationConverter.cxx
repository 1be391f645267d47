#include <ParaModelXDEWG_BRepRepresentationConverter.hxx>

#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaWGTopo_BodyConverter.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>
#include <ParaWG_ParallelFor.hxx>

#include <TColStd_HArray1OfTransient.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace ParaModelXDEWG_BRepRepresentationConverterLocal {

//! The bodies to write: an acorn of several vertices becomes one body per
//! vertex, since an XT acorn holds one.
std::vector<ModelData_Body> BodiesOf (const ModelData_BodyList& theList)
{
    std::vector<ModelData_Body> aBodies;
    for (size_t i = 0; i < theList.Size(); ++i) {
        const ModelData_Body aBody = theList.Element (i);
        if (aBody.BodyType() != ModelData_BT_Acorn) {
            aBodies.push_back (aBody);
            continue;
        }
        std::vector<ModelData_Body> aVertices;
        TopTools_MapOfShape         aTaken;
        for (TopExp_Explorer anExp (aBody, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            if (aTaken.Add (anExp.Current())) {
                aVertices.push_back (ModelData_Body::Create (ModelData_ShapeFactory::Create (anExp.Current())));
            }
        }
        if (aVertices.size() > 1) {
            aBodies.insert (aBodies.end(), aVertices.begin(), aVertices.end());
        } else {
            aBodies.push_back (aBody);
        }
    }
    return aBodies;
}

} // namespace ParaModelXDEWG_BRepRepresentationConverterLocal

void ParaModelXDEWG_BRepRepresentationConverter::Convert (const ModelData_BRepRepresentation&                         theRepresentation,
                                                          const TCollection_ExtendedString&                           theName,
                                                          const boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>& theShared,
                                                          const std::shared_ptr<Base_RWInfo>&                         theRWInfo,
                                                          Base_ProgressStatus&                                        theStatus,
                                                          opencascade::handle<Standard_Transient>&                    theResult)
{
    const ModelData_BodyList& aList = theRepresentation.Get();
    if (aList.IsNull() || aList.Size() == 0) {
        return;
    }
    const std::vector<ModelData_Body>      aBodies   = ParaModelXDEWG_BRepRepresentationConverterLocal::BodiesOf (aList);
    const size_t                           aNbBodies = aBodies.size();
    std::vector<opencascade::handle<BODY>> aResults (aNbBodies);
    Base_ProgressScope                     aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbBodies));
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope                                 aBodyScope (aScope, 1.f);
        const std::shared_ptr<ParaWGTopo_GeneratorContext> aContext = std::allocate_shared<ParaWGTopo_GeneratorContext> (
            Base_Allocator<ParaWGTopo_GeneratorContext>(), theShared, theRepresentation, aBodies[i]);
        ParaWGTopo_BodyConverter::Convert (aBodies[i], theName, aContext, theRWInfo, theStatus, aResults[i]);
    };
    ParaWG_ParallelFor (aNbBodies, theShared->Impl().myConcurrency, aConvert);
    if (aNbBodies == 1) {
        theResult = aResults.front();
        return;
    }
    const opencascade::handle<TColStd_HArray1OfTransient> anArray = new TColStd_HArray1OfTransient (1, static_cast<int> (aNbBodies));
    for (size_t i = 0; i < aNbBodies; ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, aResults[i]);
    }
    theResult = anArray;
}

} // namespace internal
} // namespace velto
