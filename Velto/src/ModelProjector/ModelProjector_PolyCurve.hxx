#ifndef _ModelProjector_PolyCurve_HeaderFile
#define _ModelProjector_PolyCurve_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_HandledObject.hxx>
#include <ModelProjector_Curve.hxx>

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

namespace velto {
namespace internal {

//! One straight segment of a mesh projection, in 3D and in the plane.
class ModelProjector_PolyCurve : public Base_HandledObject
{
public:
    enum SpecificType : int32_t
    {
        None        = 0, //!< a mesh edge that is not drawn
        Edge        = 1, //!< a free or sharp mesh edge, or a sharp B-rep edge
        Outline     = 2, //!< a mesh edge on the silhouette
        SmoothEdge  = 3, //!< a B-rep edge between tangent faces
        SectionEdge = 4  //!< where two triangles cross
    };

    ModelProjector_PolyCurve (const gp_Pnt& theFirst, const gp_Pnt& theSecond, SpecificType theType)
        : myFirst (theFirst), mySecond (theSecond), myType (theType)
    {
    }

    ModelProjector_PolyCurve (const ModelProjector_PolyCurve& theOther)
        : Base_HandledObject(),
          myFirst (theOther.myFirst),
          mySecond (theOther.mySecond),
          myFirstPrj (theOther.myFirstPrj),
          mySecondPrj (theOther.mySecondPrj),
          myType (theOther.myType),
          myVisibility (theOther.myVisibility)
    {
    }

    const gp_Pnt& FirstPoint() const { return myFirst; }
    const gp_Pnt& SecondPoint() const { return mySecond; }
    void          SetPoints (const gp_Pnt& theFirst, const gp_Pnt& theSecond)
    {
        myFirst  = theFirst;
        mySecond = theSecond;
    }

    const gp_Pnt2d& FirstProjected() const { return myFirstPrj; }
    const gp_Pnt2d& SecondProjected() const { return mySecondPrj; }
    void            SetProjected (const gp_Pnt2d& theFirst, const gp_Pnt2d& theSecond)
    {
        myFirstPrj  = theFirst;
        mySecondPrj = theSecond;
    }

    SpecificType Type() const { return myType; }
    void         SetType (SpecificType theType) { myType = theType; }

    ModelProjector_Curve::Visibility Visibility() const { return myVisibility; }
    void SetVisibility (ModelProjector_Curve::Visibility theValue) { myVisibility = theValue; }

    //! Projected points zero, visible; points and type kept.
    void Reset()
    {
        myFirstPrj   = gp_Pnt2d (0.0, 0.0);
        mySecondPrj  = gp_Pnt2d (0.0, 0.0);
        myVisibility = ModelProjector_Curve::Visible;
    }

private:
    gp_Pnt                           myFirst;
    gp_Pnt                           mySecond;
    gp_Pnt2d                         myFirstPrj {0.0, 0.0};
    gp_Pnt2d                         mySecondPrj {0.0, 0.0};
    SpecificType                     myType;
    ModelProjector_Curve::Visibility myVisibility = ModelProjector_Curve::Visible;
};

template <typename T>
void ResetCurve (boost::intrusive_ptr<T>& theCurve)
{
    theCurve->Reset();
}

typedef std::vector<boost::intrusive_ptr<ModelProjector_PolyCurve>, Base_Allocator<boost::intrusive_ptr<ModelProjector_PolyCurve>>>
  ModelProjector_PolyCurveVector;

} // namespace internal
} // namespace velto

#endif
