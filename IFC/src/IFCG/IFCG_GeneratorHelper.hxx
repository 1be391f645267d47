#ifndef _IFCG_GeneratorHelper_HeaderFile
#define _IFCG_GeneratorHelper_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class Base_ReaderParametersImpl;

//! Makes IFC geometry generators without a builder.
class VELTO_EXPORT IFCG_GeneratorHelper
{
public:
    //! A generator set up as IFCG_GeneratorBuilder::Build sets it up.
    static boost::shared_ptr<Base_GeneratorV2> Create (const Base_UTF16String&                           theName,
                                                       const std::shared_ptr<Base_ReaderParametersImpl>& theParameters,
                                                       const std::shared_ptr<Base_RWInfo>&               theRWInfo,
                                                       double theLengthCoefficient,
                                                       double theAngleCoefficient);

    //! A generator without name, with default reader parameters, without
    //! read/write information and with both coefficients 1.
    static boost::shared_ptr<Base_GeneratorV2> Create();
};

} // namespace internal
} // namespace velto

#endif
