#include <JTModelXDEWG_PolyRepresentationConverter.hxx>

#include <JTWGMesh_GeneratorHelper.hxx>
#include <JTWGMesh_ShapeNodeDriverHelper.hxx>

#include <ModelData_PolyShapeImpl.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <X3DShape_X3DShapeNode.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

void JTModelXDEWG_PolyRepresentationConverter_Walk (const ModelData_PolyShapeList&                        theShapes,
                                                    Base_GeneratorV2*                                     theGenerator,
                                                    std::vector<opencascade::handle<Standard_Transient> >& theTargets)
{
    for (size_t i = 0; i < theShapes.Size(); ++i) {
        const ModelData_PolyVertexSet& aShape = theShapes.Element (i);
        if (aShape.IsNull()) {
            continue;
        }
        if (aShape.TypeId() == ModelData_PolyShapeList::GetTypeId()) {
            JTModelXDEWG_PolyRepresentationConverter_Walk (static_cast<const ModelData_PolyShapeList&> (static_cast<const ModelData_PolyShape&> (aShape)),
                                                          theGenerator, theTargets);
            continue;
        }
        const ModelData_PolyShapeImpl* anImpl = static_cast<const ModelData_PolyShapeImpl*> (aShape.Impl());
        const opencascade::handle<X3DShape_X3DShapeNode> aNode = anImpl ? opencascade::handle<X3DShape_X3DShapeNode>::DownCast (anImpl->ToX3D())
                                                                         : opencascade::handle<X3DShape_X3DShapeNode>();
        if (aNode.IsNull()) {
            continue;
        }
        opencascade::handle<Standard_Transient> aTarget;
        JTWGMesh_ShapeNodeDriverHelper::Paste (aNode, gp_Trsf(), aTarget, theGenerator);
        if (!aTarget.IsNull()) {
            theTargets.push_back (aTarget);
        }
    }
}

} // namespace

void JTModelXDEWG_PolyRepresentationConverter::Convert (const ModelData_PolyShapeList&                   theShapes,
                                                        const TCollection_ExtendedString&                theName,
                                                        const JT_WriterParameters&                       theParameters,
                                                        const std::shared_ptr<Base_RWInfo>&              theInfo,
                                                        Base_ProgressStatus&                             theStatus,
                                                        opencascade::handle<TColStd_HArray1OfTransient>& theResult)
{
    theResult.Nullify();
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTWGMesh_GeneratorHelper::CreateGenerator (theName, theParameters, theInfo);
    aGenerator->ProgressStatus()                         = theStatus;
    std::vector<opencascade::handle<Standard_Transient> > aTargets;
    JTModelXDEWG_PolyRepresentationConverter_Walk (theShapes, aGenerator.get(), aTargets);
    if (aTargets.empty()) {
        return;
    }
    theResult = new TColStd_HArray1OfTransient (1, static_cast<int> (aTargets.size()));
    for (size_t i = 0; i < aTargets.size(); ++i) {
        theResult->SetValue (static_cast<int> (i) + 1, aTargets[i]);
    }
}

} // namespace internal
} // namespace velto
