#ifndef _BRep_ReaderParameters_HeaderFile
#define _BRep_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The B-rep file reader's options behind BRep_ReaderParameters.
class VELTO_EXPORT BRep_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    BRep_ReaderParametersImpl();

    //! Each part gets its own copy of its shape (geometry copied, meshes
    //! not), so that no two parts share topology.
    bool myBreakTopologySharing;
};

} // namespace internal

//! Options of the B-rep file reader. Copies share one set of options.
class VELTO_EXPORT BRep_ReaderParameters : public Base_ReaderParameters
{
public:
    //! Topology sharing broken.
    BRep_ReaderParameters();

    bool  BreakTopologySharing() const;
    bool& BreakTopologySharing();

private:
    const internal::BRep_ReaderParametersImpl& BRepImpl() const;
};

} // namespace velto

#endif
