#ifndef _ACIS_ReaderParameters_HeaderFile
#define _ACIS_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {
namespace internal {

//! The ACIS reader's options behind ACIS_ReaderParameters.
class VELTO_EXPORT ACIS_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    ACIS_ReaderParametersImpl();
    ~ACIS_ReaderParametersImpl() override;

    bool myTryCreateSolids; //!< a lump with one closed shell becomes a solid
};

} // namespace internal

//! Options of the ACIS reader. Copies share one set of options.
class VELTO_EXPORT ACIS_ReaderParameters : public Base_ReaderParameters
{
public:
    ACIS_ReaderParameters();

    bool  TryCreateSolids() const;
    bool& TryCreateSolids();
    void  SetTryCreateSolids (bool theValue);

    const internal::ACIS_ReaderParametersImpl& AcisImpl() const;
    internal::ACIS_ReaderParametersImpl&       AcisImpl();
};

} // namespace velto

#endif
