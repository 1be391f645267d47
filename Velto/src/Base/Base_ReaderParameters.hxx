#ifndef _Base_ReaderParameters_HeaderFile
#define _Base_ReaderParameters_HeaderFile

#include <Base_LengthUnit.hxx>
#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The common reader options; each format's Impl derives from it.
class VELTO_EXPORT Base_ReaderParametersImpl
{
public:
    //! Defaults from the settings "VELTO_CONCURRENCY", "VELTO_APPLY_SHAPE_HEALING"
    //! and "VELTO_DELAYED_CONVERSION".
    Base_ReaderParametersImpl();
    virtual ~Base_ReaderParametersImpl();

    bool   myConcurrency;
    bool   myApplyShapeHealing;
    bool   myDelayedConversion;
    bool   myAdditionalFlag1; //!< meaning owned by the format libraries
    bool   myAdditionalFlag2; //!< meaning owned by the format libraries
    bool   myAdditionalFlag3; //!< the STEP reader prepares PMI data of bodies when set
    bool   myReadPMI;
    double myLengthCoefficient;
    double myAngleCoefficient;
};

} // namespace internal

//! Options common to every reader.
class VELTO_EXPORT Base_ReaderParameters
{
public:
    //! Default options.
    Base_ReaderParameters();

    //! Takes ownership of a format's own Impl.
    explicit Base_ReaderParameters (internal::Base_ReaderParametersImpl* theImpl);

    bool  DelayedConversion() const;
    bool& DelayedConversion();
    bool  ReadPMI() const;
    bool& ReadPMI();

    //! Length coefficient: the unit's size in millimetres.
    void SetLengthUnit (Base_LengthUnit theUnit);

    const std::shared_ptr<internal::Base_ReaderParametersImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Base_ReaderParametersImpl> myImpl;
};

} // namespace velto

#endif
