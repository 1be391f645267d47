#ifndef _STL_WriterParameters_HeaderFile
#define _STL_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The STL writer's options behind STL_WriterParameters.
class VELTO_EXPORT STL_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    STL_WriterParametersImpl();

    bool myIsText;    //!< ASCII output; binary when false
    bool myMultiPart; //!< one solid per shape instead of one for the model
};

} // namespace internal

//! Options of the STL writer. Copies share one set of options.
class VELTO_EXPORT STL_WriterParameters : public Base_WriterParameters
{
public:
    //! ASCII, one solid for the whole model.
    STL_WriterParameters();

    bool  IsText() const;
    bool& IsText();

    bool  MultiPart() const;
    bool& MultiPart();

private:
    internal::STL_WriterParametersImpl& STLImpl() const;
};

} // namespace velto

#endif
