#ifndef _AlgoBlend_PointData_HeaderFile
#define _AlgoBlend_PointData_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

#include <cstddef>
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

    //! Sets the parameter and forgets the derivative orders held, the
    //! tangency and the kind; nothing else changes.
    void Init (double theT);

    //! A start record at theT interpolated between theA and theB: only the
    //! parameters of supports valid in both are kept. The kind is kept.
    void Init (double theT, const AlgoBlend_PointData& theA, const AlgoBlend_PointData& theB);

    //! The record is at theT (within 9.999999999999999e-10) and holds
    //! support data to order theN (and the unit tangent to order theM).
    bool IsCacheValid (double theT, int theN) const;
    bool IsCacheValid (double theT, int theN, int theM) const;

    //! Same spine point, or parameters closer than theTol (PMinDiff when not
    //! positive); a record taken from a list of points never overlaps.
    bool IsOverlapping (const AlgoBlend_PointData& theOther, double theTol) const;

    //! Derivatives of support theJ's contact point along the curve from its
    //! parameter derivatives and partial derivatives.
    void UpdateTangent (size_t theJ, int theOrder);

    //! The unit normal of support theJ from Normal; zero for a normal not
    //! longer than 1e-7.
    void UpdateNormal (size_t theJ);

    //! The unit normal of support theJ and its derivatives to theOrder from
    //! theND (the normal and its derivatives along the curve).
    void UpdateUnitNormalDerivatives (const gp_Vec* theND, int theJ, int theOrder);

    //! Tangency: the unit normals are parallel within theTol (squared length
    //! of their cross product), or a support is not valid.
    void UpdateIsTangent (double theTol);

    void DebugDump() const {}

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
class VELTO_EXPORT AlgoBlend_PointDataVec : public std::vector<AlgoBlend_PointData, Base_Allocator<AlgoBlend_PointData>>
{
public:
    typedef std::vector<AlgoBlend_PointData, Base_Allocator<AlgoBlend_PointData>> base_type;

    AlgoBlend_PointDataVec() : myFlags (0) {}

    //! The record at theT (within 9.999999999999999e-10, the one before
    //! preferred), otherwise the first record after theT; end() when none.
    const_iterator Locate (double theT) const;

    //! True with theI the record at theT; false with theI the record before
    //! theT when theT lies strictly between theI and theI + 1. Throws
    //! std::exception when theT lies outside the records.
    bool Locate (double theT, int& theI) const;

    //! The length of the diagonal of the box around the spine points.
    double BBoxSqDiag() const;

    //! Drops records that overlap the one kept before them (the last record
    //! replaces its overlapping predecessor); true when any was dropped.
    bool RemoveOverlapping();

    void DebugDump() const {}

    uint8_t myFlags;
};

} // namespace internal
} // namespace velto

#endif
