#ifndef _ModelAlgo_BRepAccumulatorHelper_HeaderFile
#define _ModelAlgo_BRepAccumulatorHelper_HeaderFile

#include <ModelData_Part.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {

class ModelData_SceneGraphElement;

namespace internal {

//! Folds the B-rep geometry of a scene graph into one kernel shape: a part
//! gives the compound of its bodies, an instance its child's shape moved by
//! its transformation, an assembly a compound of its children's shapes, and
//! two or more roots a compound of the roots' shapes.
class VELTO_EXPORT ModelAlgo_BRepAccumulatorHelper
{
public:
    static TopoDS_Shape Create() { return TopoDS_Shape(); }

    static void Update (const ModelData_SceneGraphElement& theElement, TopoDS_Shape& theShape);

    static void UpdateParent (const ModelData_SceneGraphElement& theElement,
                              const TopoDS_Shape& theShape,
                              const ModelData_SceneGraphElement& theParent,
                              TopoDS_Shape& theParentShape,
                              bool theIsRoot,
                              int theRootCount);
};

//! The bodies of a part's B-rep representation as one kernel shape.
class VELTO_EXPORT ModelAlgo_BRepAccumulatorRepresentationVisitor : public ModelData_Part::VoidRepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation& theRep) override;
    using ModelData_Part::VoidRepresentationVisitor::operator();

    const TopoDS_Shape& Result() const { return myShape; }

private:
    TopoDS_Shape myShape;
};

} // namespace internal
} // namespace velto

#endif
