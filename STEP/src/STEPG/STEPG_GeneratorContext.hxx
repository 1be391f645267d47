#ifndef _STEPG_GeneratorContext_HeaderFile
#define _STEPG_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <cstdint>
#include <map>
#include <memory>

namespace velto {
namespace internal {

class STEP_ReaderParametersImpl;

//! What every geometry driver of one read can reach: the reader's options,
//! the precision of the representation context and the record numbers of
//! the entities a message may name.
class VELTO_EXPORT STEPG_GeneratorContext : public Base_GeneratorContext
{
public:
    //! Record numbers by entity (see STEPModelG_StructuredModel::myFarValues).
    typedef std::map<P21Schema_EntityPtr, uint64_t> NumberMap;

    explicit STEPG_GeneratorContext (const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters, double thePrecision = 0.,
                                     const std::shared_ptr<const NumberMap>& theFarValues = nullptr)
        : myParameters (theParameters), myPrecision (thePrecision), myFarValues (theFarValues) {}

    const std::shared_ptr<STEP_ReaderParametersImpl>& Parameters() const { return myParameters; }

    //! See STEPG_GeneratorBuilder::myPrecision.
    double Precision() const { return myPrecision; }

    //! The record number of theEntity, when it is one of the entities of
    //! far values (a point, a B-spline's knots or weights) or of knots out
    //! of order the read noted; 0 else.
    uint64_t FarValueNumber (const P21Schema_BaseEntity& theEntity) const
    {
        if (!myFarValues) {
            return 0;
        }
        const auto anIt = myFarValues->find (P21Schema_EntityPtr (const_cast<P21Schema_BaseEntity*> (&theEntity)));
        return anIt != myFarValues->end() ? anIt->second : 0;
    }

private:
    std::shared_ptr<STEP_ReaderParametersImpl> myParameters;
    double                                     myPrecision;
    std::shared_ptr<const NumberMap>           myFarValues;
};

} // namespace internal
} // namespace velto

#endif
