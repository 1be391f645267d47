#ifndef _STEPG_GeneratorBuilder_HeaderFile
#define _STEPG_GeneratorBuilder_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>
#include <STEPG_GeneratorContext.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class STEP_ReaderParametersImpl;

//! The recipe of the geometry generators of one part: the reader's options,
//! the read's statistics, the text put in front of every message, and the
//! units of the representation context.
class VELTO_EXPORT STEPG_GeneratorBuilder
{
public:
    STEPG_GeneratorBuilder() : myLengthCoefficient (1.), myAngleCoefficient (1.), myPrecision (0.) {}

    //! A new generator that sends every STEP entity to the driver of its
    //! class, memoising the results.
    boost::shared_ptr<Base_GeneratorV2> Build() const;

public:
    std::shared_ptr<STEP_ReaderParametersImpl> myParameters;
    std::shared_ptr<Base_RWInfo>               myRWInfo;
    Base_UTF16String                           myMessageContext;
    double                                     myLengthCoefficient;
    double                                     myAngleCoefficient;
    //! The representation context's uncertainty in model lengths: a
    //! parameter curve of the file whose ends miss its edge's vertices by
    //! more is left for healing to compute again. 0 keeps every one.
    double                                     myPrecision;
    //! See STEPG_GeneratorContext::RecordNumber.
    std::shared_ptr<const P21Base_RecordNumbers> myNumbers;
};

} // namespace internal
} // namespace velto

#endif
