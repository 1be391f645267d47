#ifndef _STEPModelG_SubshapeAttributeConverter_HeaderFile
#define _STEPModelG_SubshapeAttributeConverter_HeaderFile

#include <STEPBase_UniqueEntityVisitor.hxx>
#include <STEPG_WalkOnceVisitor.hxx>

#include <ModelG_ReaderHelper.hxx>
#include <ModelData_Layer.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <BRepTools_ReShape.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <vector>
#include <unordered_set>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class ModelData_ModelImpl;
class STEPModelG_PMIContext;
class STEPModelG_StructuredModel;

//! Carries the names, colours, layers and PMI links of the STEP entities
//! of one converted body onto the shapes made from them. Each entity below
//! the body is entered once, however many paths of shared references lead
//! to it.
class VELTO_EXPORT STEPModelG_SubshapeAttributeConverter : public STEPG_WalkOnceVisitor<STEPModelG_SubshapeAttributeConverter>,
                                                           public STEPBase_UniqueEntityVisitor
{
public:
    STEPModelG_SubshapeAttributeConverter (ModelData_BRepRepresentation&                 theRep,
                                           const boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                           const opencascade::handle<BRepTools_ReShape>& theReShape,
                                           ModelData_ModelImpl&                          theModel,
                                           const STEPModelG_StructuredModel&             theStructuredModel,
                                           const std::shared_ptr<STEPModelG_PMIContext>& thePMIContext,
                                           bool                                          theApplyBodyColors);

    using STEPG_WalkOnceVisitor<STEPModelG_SubshapeAttributeConverter>::VisitEnter;

    bool VisitEnter (const STEPSchema_CompositeCurve& theEntity) override;
    bool VisitEnter (const STEPSchema_ConnectedEdgeSet& theEntity) override;
    bool VisitEnter (const STEPSchema_Curve& theEntity) override;
    bool VisitEnter (const STEPSchema_ConnectedFaceSet& theEntity) override;
    bool VisitEnter (const STEPSchema_CurveBoundedSurface& theEntity) override;
    bool VisitEnter (const STEPSchema_Edge& theEntity) override;
    bool VisitEnter (const STEPSchema_EdgeBasedWireframeModel& theEntity) override;
    bool VisitEnter (const STEPSchema_Face& theEntity) override;
    bool VisitEnter (const STEPSchema_FaceBasedSurfaceModel& theEntity) override;
    bool VisitEnter (const STEPSchema_FaceBound& theEntity) override;
    bool VisitEnter (const STEPSchema_GeometricSet& theEntity) override;
    bool VisitEnter (const STEPSchema_ManifoldSolidBrep& theEntity) override;
    bool VisitEnter (const STEPSchema_Path& theEntity) override;
    bool VisitEnter (const STEPSchema_ShellBasedSurfaceModel& theEntity) override;
    bool VisitEnter (const STEPSchema_VertexPoint& theEntity) override;

    //! The curves met whose styles give a colour that no shape took (a
    //! curve is no entity whose colour is carried), for the reader to tell.
    size_t NbUncolouredCurves() const { return myNbUncolouredCurves; }

private:
    bool ConvertBody (const STEPSchema_RepresentationItem& theItem);
    bool ConvertEntity (const STEPSchema_RepresentationItem& theItem);
    //! Without theIsNamed the item's name is not given to its shape.
    bool ConvertCommon (const STEPSchema_RepresentationItem& theItem, bool theIsNamed = true);
    void ConvertColor (const STEPSchema_RepresentationItem& theItem);
    void ConvertLayers (const STEPSchema_RepresentationItem& theItem);
    std::vector<ModelData_Layer> LayersOf (const STEPSchema_RepresentationItem& theItem) const;
    void ConvertPMIElement (const STEPSchema_RepresentationItem& theItem);
    void ConvertSetMembers (const STEPSchema_GeometricSet& theSet);

    boost::shared_ptr<Base_GeneratorV2>    myGenerator;
    ModelData_BRepRepresentation&          myRep;
    boost::intrusive_ptr<BRepTools_ReShape> myReShape;
    ModelG_SubshapeModifier                myModifier;
    ModelData_ModelImpl&                   myModel;
    const STEPModelG_StructuredModel&      myStructuredModel;
    std::shared_ptr<STEPModelG_PMIContext> myPMIContext;
    bool                                   myApplyBodyColors;
    size_t                                 myNbUncolouredCurves;
    //! The bare curves of geometric sets that took their own style.
    std::unordered_set<const STEPSchema_BaseEntity*> myStyledMembers;
};

} // namespace internal
} // namespace velto

#endif
