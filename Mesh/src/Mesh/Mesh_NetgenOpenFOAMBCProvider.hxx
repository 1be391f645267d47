#ifndef _Mesh_NetgenOpenFOAMBCProvider_HeaderFile
#define _Mesh_NetgenOpenFOAMBCProvider_HeaderFile

#include <Base_Macro.hxx>

#include <list>
#include <string>
#include <utility>

namespace velto {

//! Implemented by clients to describe the boundary conditions of an OpenFOAM
//! case: the (key, value) pairs written into the patch of each boundary
//! condition, such as ("type", "wall").
class VELTO_EXPORT Mesh_NetgenOpenFOAMBCProvider
{
public:
    typedef std::list<std::pair<std::string, std::string>> Description;

    virtual ~Mesh_NetgenOpenFOAMBCProvider();

    //! Fills theDescription for boundary condition theIndex (from 1).
    virtual void BCDescription (int theIndex, Description& theDescription) = 0;
};

} // namespace velto

#endif
