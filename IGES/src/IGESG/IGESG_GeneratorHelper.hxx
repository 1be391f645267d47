#ifndef _IGESG_GeneratorHelper_HeaderFile
#define _IGESG_GeneratorHelper_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IGES_ReaderParametersImpl;

//! Generators that convert IGES entities through the drivers of their
//! classes, memoising the results.
class VELTO_EXPORT IGESG_GeneratorHelper
{
public:
    //! A generator over a copy of the options (later changes to them do not
    //! reach it), with the context text of its messages.
    static boost::shared_ptr<Base_GeneratorV2> Create (const Base_UTF16String&                           theContextText,
                                                       const std::shared_ptr<IGES_ReaderParametersImpl>& theParameters,
                                                       const std::shared_ptr<Base_RWInfo>&               theRWInfo);

    //! The same with default options, no text and no read information.
    static boost::shared_ptr<Base_GeneratorV2> Create();
};

} // namespace internal
} // namespace velto

#endif
