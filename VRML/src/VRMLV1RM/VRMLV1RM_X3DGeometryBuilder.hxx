#ifndef _VRMLV1RM_X3DGeometryBuilder_HeaderFile
#define _VRMLV1RM_X3DGeometryBuilder_HeaderFile

#include <Base_Macro.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class VRMLV1RM_AccumulatorData;
class VRMLV1Schema_Cone;
class VRMLV1Schema_Cube;
class VRMLV1Schema_Cylinder;
class VRMLV1Schema_IndexedFaceSet;
class VRMLV1Schema_IndexedLineSet;
class VRMLV1Schema_PointSet;
class VRMLV1Schema_Sphere;

//! The X3D geometry of a VRML 1.0 shape node with the traversal state. The
//! coordinate, index, normal and texture coordinate arrays are shared with
//! the VRML nodes, not copied.
class VELTO_EXPORT VRMLV1RM_X3DGeometryBuilder
{
public:
    typedef opencascade::handle<X3DRendering_X3DGeometryNode> GeometryType;

    //! Null without coordinates, or when the run lies outside them.
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_PointSet& theNode);
    //! Null without coordinates.
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_IndexedLineSet& theNode);
    //! A materialIndex value past the materials (see PastMaterials) takes
    //! the first material.
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_IndexedFaceSet& theNode);

    //! The materialIndex values of theNode, bound by an indexed binding,
    //! that name no material of the state's (negative, or past the last;
    //! -1 ends a face's run of a binding per vertex); theFirst gets the
    //! first of them, theNbMaterials how many materials there are.
    static size_t PastMaterials (const VRMLV1RM_AccumulatorData&    theState,
                                 const VRMLV1Schema_IndexedFaceSet& theNode,
                                 int&                               theFirst,
                                 size_t&                            theNbMaterials);
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Sphere& theNode);
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cylinder& theNode);
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cube& theNode);
    static GeometryType Build (const VRMLV1RM_AccumulatorData& theState, const VRMLV1Schema_Cone& theNode);
};

} // namespace internal
} // namespace velto

#endif
