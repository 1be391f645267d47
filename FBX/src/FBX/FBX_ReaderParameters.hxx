#ifndef _FBX_ReaderParameters_HeaderFile
#define _FBX_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The FBX reader's options behind FBX_ReaderParameters: only the common ones.
class VELTO_EXPORT FBX_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    FBX_ReaderParametersImpl();
};

} // namespace internal

//! Options of the FBX reader. Copies share one set of options.
class VELTO_EXPORT FBX_ReaderParameters : public Base_ReaderParameters
{
public:
    //! Centimetres (length coefficient 10).
    FBX_ReaderParameters();

    //! Millimetres per unit of the length unit chosen.
    double LengthCoefficient() const;
};

} // namespace velto

#endif
