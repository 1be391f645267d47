#ifndef _Collada_ReaderParameters_HeaderFile
#define _Collada_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The Collada reader's options behind Collada_ReaderParameters: only the common ones.
class VELTO_EXPORT Collada_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    Collada_ReaderParametersImpl();
};

} // namespace internal

//! Options of the Collada reader. Copies share one set of options.
class VELTO_EXPORT Collada_ReaderParameters : public Base_ReaderParameters
{
public:
    //! Millimetres (length coefficient 1).
    Collada_ReaderParameters();
};

} // namespace velto

#endif
