#ifndef _ModelPrs_BRepRepresentationHelper_HeaderFile
#define _ModelPrs_BRepRepresentationHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>

#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TopoDS_Shape.hxx>

#include <unordered_map>

namespace velto {
class ModelData_Body;
class ModelData_BRepRepresentation;

namespace internal {

//! Draws B-rep geometry into kernel presentations in the display modes of
//! model objects (0 wireframe, 1 shaded, 2 shaded with face boundaries),
//! one group per effective appearance.
class VELTO_EXPORT ModelPrs_BRepRepresentationHelper
{
public:
    typedef std::unordered_map<ModelData_Appearance,
                               TopoDS_Shape,
                               ModelData_AppearanceHash,
                               std::equal_to<ModelData_Appearance>,
                               Base_Allocator<std::pair<const ModelData_Appearance, TopoDS_Shape> > >
        AppearanceMap;

    //! One shape. Shading failures fall back to the wireframe of the shape.
    static void AddPresentation (const TopoDS_Shape& theShape,
                                 const Handle (Prs3d_Drawer) & theDrawer,
                                 const Handle (Prs3d_Presentation) & thePrs,
                                 int theMode);

    //! One shape with an appearance; sets theTransparent when the appearance
    //! is see-through (never clears it). The drawer is left as it was.
    static void AddPresentation (const TopoDS_Shape&         theShape,
                                 const ModelData_Appearance& theAppearance,
                                 const Handle (Prs3d_Drawer) & theDrawer,
                                 const Handle (Prs3d_Presentation) & thePrs,
                                 int   theMode,
                                 bool& theTransparent);

    //! Every body of the representation.
    static void AddPresentation (const ModelData_BRepRepresentation& theRep,
                                 const ModelData_Appearance&         theAppearance,
                                 const Handle (Prs3d_Drawer) & theDrawer,
                                 const Handle (Prs3d_Presentation) & thePrs,
                                 int  theMode,
                                 bool thePriority);

    //! One body of the representation.
    static void AddPresentation (const ModelData_Body&               theBody,
                                 const ModelData_BRepRepresentation& theRep,
                                 const ModelData_Appearance&         theAppearance,
                                 const Handle (Prs3d_Drawer) & theDrawer,
                                 const Handle (Prs3d_Presentation) & thePrs,
                                 int  theMode,
                                 bool thePriority);

    //! Sorts the body's sub-shapes into one compound per effective appearance.
    static void Sort (const ModelData_BRepRepresentation& theRep,
                      const ModelData_Body&               theBody,
                      const ModelData_Appearance&         theAppearance,
                      AppearanceMap&                      theMap,
                      bool                                thePriority);

    //! Sort of every body, with sub-shape appearances.
    static void Sort (const ModelData_BRepRepresentation& theRep,
                      const ModelData_Appearance&         theAppearance,
                      AppearanceMap&                      theMap);
};

} // namespace internal
} // namespace velto

#endif
