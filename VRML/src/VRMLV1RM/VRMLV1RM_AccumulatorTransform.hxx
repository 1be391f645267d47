#ifndef _VRMLV1RM_AccumulatorTransform_HeaderFile
#define _VRMLV1RM_AccumulatorTransform_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point.hxx>
#include <X3DGrouping_Transform.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class VRMLV1Schema_MatrixTransform;
class VRMLV1Schema_Rotation;
class VRMLV1Schema_Scale;
class VRMLV1Schema_Transform;
class VRMLV1Schema_Translation;

//! The coordinate-wise product of two points.
VELTO_EXPORT ModelData_Point MultiplyScale (const ModelData_Point& theA, const ModelData_Point& theB);

//! Turns a run of VRML 1.0 transformation nodes into a chain of X3D
//! Transforms whose product equals the nodes' product in file order.
//!
//! A node merges into the innermost Transform only where the X3D form
//! (translation, centre, rotation, scale orientation, scale, applied right
//! to left) can hold the product; elsewhere it opens a Transform nested in
//! the innermost one. Once the innermost Transform has been handed out to
//! content, the next node always nests a new one, so that content keeps its
//! placement.
class VELTO_EXPORT VRMLV1RM_AccumulatorTransform
{
public:
    typedef opencascade::handle<X3DGrouping_Transform> TransformType;

    //! True from the first node after the last hand-out.
    bool IsOpen() const { return myIsOpen; }
    const TransformType& Root() const { return myRoot; }
    const TransformType& LastHandedOut() const { return myLast; }

    //! The innermost Transform, recorded as handed out; closes the run.
    TransformType Current();

    //! Opens the run and makes sure there is a Transform to write into: the
    //! first one, or with theNewNode one nested in the innermost.
    void PrepareTransformNode (bool theNewNode);

    void AddTransform (const boost::intrusive_ptr<VRMLV1Schema_MatrixTransform>& theNode);
    void AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Rotation>& theNode);
    void AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Scale>& theNode);
    void AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Transform>& theNode);
    void AddTransform (const boost::intrusive_ptr<VRMLV1Schema_Translation>& theNode);

private:
    //! Whether a node may still be multiplied into the innermost Transform.
    bool CanMerge() const { return myIsOpen && !myCurrent.IsNull(); }
    //! The innermost Transform is a translation only.
    bool IsPureTranslation() const;
    //! Sets translation, rotation and scale of the innermost Transform from
    //! a node T * R * S, after the pure translation it may hold.
    void SetTRS (const double theTranslation[3], const double theRotation[4], const double theScale[3]);

    bool          myIsOpen = false;
    TransformType myLast;
    TransformType myRoot;
    TransformType myCurrent;
};

} // namespace internal
} // namespace velto

#endif
