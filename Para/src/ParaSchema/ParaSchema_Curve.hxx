#ifndef _ParaSchema_Curve_HeaderFile
#define _ParaSchema_Curve_HeaderFile

#include <ParaSchema_GeomEntity.hxx>

namespace velto {
namespace internal {

//! Base of the XT curve node types: the use count and sense every curve
//! record carries, and the conversion of curve parameters between a node and
//! the kernel curve made from it.
class VELTO_EXPORT Curve : public GeomEntity
{
public:
    short use_count = 0;
    char  sense     = 0;

    bool ExistsInBaseSchema() const override { return false; }

    //! The geometric owner chain.
    void Accept (ParaBase_EntityVisitor& theVisitor) const override;

    void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList) override;

    //! The parameter of the converted kernel curve for a parameter of this
    //! node; theScale is the factor the conversion applies to lengths.
    virtual double ConvertedParameter (double theParameter, double theScale) const = 0;

    //! The inverse of ConvertedParameter.
    virtual double OriginalParameter (double theParameter, double theScale) const = 0;

    //! The converted length of a unit parameter step.
    double ParamScale (double theScale) const
    {
        return ConvertedParameter (1.0, theScale) - ConvertedParameter (0.0, theScale);
    }

    //! The curve whose parameter this one takes over (a trimmed curve's
    //! basis, for one); null when the curve has a parameter of its own.
    virtual const ParaBase_EntityRef* ParameterCurve() const { return nullptr; }

    //! The conversion of the first curve along the ParameterCurve links from
    //! theCurve that has a parameter of its own. A missing curve, or links
    //! longer than any real file's (a damaged file's cycle), leave the
    //! parameter unchanged.
    static double ForwardParameter (const ParaBase_EntityRef& theCurve, double theParameter, double theScale,
                                    bool theIsConverted);

    //! How many links ForwardParameter follows at most.
    static constexpr int THE_MAX_FORWARD_STEPS = 64;

    DEFINE_STANDARD_RTTIEXT (Curve, GeomEntity)
};

} // namespace internal
} // namespace velto

#endif
