#ifndef _ACIS_WriterParameters_HeaderFile
#define _ACIS_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {
namespace internal {

//! The ACIS writer's options behind ACIS_WriterParameters.
class VELTO_EXPORT ACIS_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    ACIS_WriterParametersImpl();
    ~ACIS_WriterParametersImpl() override;

    //! The version written into the file header and chosen for the layouts.
    int myTargetACISVersion;
};

} // namespace internal

//! Options of the ACIS writer. Copies share one set of options.
class VELTO_EXPORT ACIS_WriterParameters : public Base_WriterParameters
{
public:
    //! Target version 700.
    ACIS_WriterParameters();

    //! The versions the writer can lay out records for.
    static int MinTargetVersion() { return 105; }
    static int MaxTargetVersion() { return 2800; }

    int  TargetACISVersion() const;
    int& TargetACISVersion();
};

} // namespace velto

#endif
