#ifndef _STL_ReaderParameters_HeaderFile
#define _STL_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The STL reader's options: the common ones only (the length unit scales
//! every coordinate read).
class VELTO_EXPORT STL_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    STL_ReaderParametersImpl();
};

} // namespace internal

//! Options of the STL reader. Copies share one set of options.
class VELTO_EXPORT STL_ReaderParameters : public Base_ReaderParameters
{
public:
    STL_ReaderParameters();
};

} // namespace velto

#endif
