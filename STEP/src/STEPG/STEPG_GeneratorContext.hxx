#ifndef _STEPG_GeneratorContext_HeaderFile
#define _STEPG_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <cstdint>
#include <memory>

namespace velto {
namespace internal {

class P21Base_RecordNumbers;
class STEP_ReaderParametersImpl;

//! What every geometry driver of one read can reach: the reader's options,
//! the precision of the representation context and the record numbers of
//! the entities a message may name.
class VELTO_EXPORT STEPG_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit STEPG_GeneratorContext (const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters, double thePrecision = 0.,
                                     const std::shared_ptr<const P21Base_RecordNumbers>& theNumbers = nullptr)
        : myParameters (theParameters), myPrecision (thePrecision), myNumbers (theNumbers) {}

    const std::shared_ptr<STEP_ReaderParametersImpl>& Parameters() const { return myParameters; }

    //! See STEPG_GeneratorBuilder::myPrecision.
    double Precision() const { return myPrecision; }

    //! The record number of theEntity in the file read; 0 for an entity of
    //! no file (one the reader made) or when the numbers were not kept.
    uint64_t RecordNumber (const P21Schema_BaseEntity& theEntity) const;

    //! "Entity #N (KEYWORD)", and what its failure loses by its kind ("the
    //! edge is lost").
    Subject HandledSubject (const Base_HandledObject& theSource) const override;

private:
    std::shared_ptr<STEP_ReaderParametersImpl> myParameters;
    double                                     myPrecision;
    std::shared_ptr<const P21Base_RecordNumbers> myNumbers;
};

} // namespace internal
} // namespace velto

#endif
