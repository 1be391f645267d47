#ifndef _AlgoBlend_PointData_HeaderFile
#define _AlgoBlend_PointData_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! Everything known at one parameter of a blend spine or of an intersection
//! curve: the curve point with its derivatives and, per support, the contact
//! point's parameters with their derivatives along the curve, the support's
//! partial derivatives and its normal. A plain value, copied whole.
class VELTO_EXPORT AlgoBlend_PointData
{
public:
    struct SupportData
    {
        uint8_t  IsValid : 1;        //!< the support exists here and Parameters holds a value
        gp_Pnt2d Parameters;         //!< (u, v) of the contact point
        gp_Vec2d CrvDerivatives[3];  //!< (u', v'), (u'', v''), (u''', v''') along the curve
        gp_Pnt   Position;           //!< the contact point
        gp_Vec   Derivatives[3];     //!< of the contact point along the curve
        gp_Vec   SrfDerivatives[9];  //!< Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv
        gp_Vec   Normal;             //!< not normalised
        gp_Vec   UnitNormal[3];      //!< the unit normal and its first two derivatives
    };

    //! Every value zero, both supports not valid, at the largest parameter,
    //! so that no cache test succeeds on it.
    AlgoBlend_PointData();

    //! Sets the parameter and forgets the derivative orders held and the
    //! tangency; nothing else changes.
    void Init (double theT);

    double      Parameter;
    gp_Pnt      Position;
    gp_Vec      Derivatives[3];
    gp_Vec      UnitTangent[3];
    uint16_t    IsTangency : 1;
    int16_t     XOrder     : 3; //!< highest order of support data held, -1 for none
    int16_t     TOrder     : 3; //!< highest order of the unit tangent held, -1 for none
    uint16_t    Kind       : 2; //!< 1 for a point taken unchanged from a list of points
    SupportData Supports[2];
};

//! The records of one curve in increasing order of their parameter, with
//! the flags that travel with them (bits 0 and 1 keep support 0 resp. 1 out
//! of curve-on-support building; bits 2 and 3 mark that the safe range of
//! support 0 resp. 1 covers the whole vector).
class AlgoBlend_PointDataVec : public std::vector<AlgoBlend_PointData, Base_Allocator<AlgoBlend_PointData>>
{
public:
    typedef std::vector<AlgoBlend_PointData, Base_Allocator<AlgoBlend_PointData>> base_type;

    AlgoBlend_PointDataVec() : myFlags (0) {}

    uint8_t myFlags;
};

} // namespace internal
} // namespace velto

#endif
