#ifndef _AlgoBlend_SupportV2_HeaderFile
#define _AlgoBlend_SupportV2_HeaderFile

#include <Base_Macro.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! A geometry a blend ball or an intersection point rests on: a surface
//! (two parameters) or a curve (one). Shared between the functions that
//! solve on it; Copy gives an independent one.
class VELTO_EXPORT AlgoBlend_SupportV2
{
public:
    typedef std::array<std::array<double, 2>, 2> DomainType;

    enum { SurfaceType = 0, CurveType = 1 };

    virtual ~AlgoBlend_SupportV2() {}

    virtual int Type() const = 0;
    virtual int NbVariables() const = 0;

    //! The parameter ranges solutions may take; may reach beyond BasisDomain.
    virtual DomainType Domain() const { return BasisDomain(); }
    virtual DomainType BasisDomain() const = 0;

    virtual bool   IsPeriodic0 (int theIndex) const = 0;
    virtual double Period0 (int theIndex) const = 0;

    virtual std::shared_ptr<AlgoBlend_SupportV2> Copy() const = 0;
};

typedef std::array<std::shared_ptr<AlgoBlend_SupportV2>, 2> AlgoBlend_SupportV2Pair;

} // namespace internal
} // namespace velto

#endif
