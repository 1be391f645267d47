#ifndef _MeshAlgo_MefistoFactory_HeaderFile
#define _MeshAlgo_MefistoFactory_HeaderFile

#include <Base_MeshAlgoFactory.hxx>

namespace velto {

//! The Mefisto computational mesh algorithm for the B-rep mesher: surface
//! triangles with element lengths limited globally and per edge and face.
//! Copies (also into the base handle) share the parameters.
class VELTO_EXPORT MeshAlgo_MefistoFactory : public internal::Base_MeshAlgoFactory
{
public:
    //! Element length limits; a length that is not positive is unset.
    class VELTO_EXPORT Parameters
    {
    public:
        Parameters() {}
        Parameters (double theGlobAbsMaxSize, double theGlobRelMaxSize, double theLocRelMaxSize)
            : myGlobAbsMaxSize (theGlobAbsMaxSize), myGlobRelMaxSize (theGlobRelMaxSize), myLocRelMaxSize (theLocRelMaxSize)
        {}

    public:
        double myGlobAbsMaxSize = -1.0; //!< absolute maximum element length
        double myGlobRelMaxSize = -1.0; //!< maximum as a factor of the shape's box diagonal
        double myLocRelMaxSize  = 0.05; //!< per edge and face, a factor of the local box diagonal (absolute value)
    };

    MeshAlgo_MefistoFactory();

    //! Copied without checks; algorithms made before keep their copy.
    void SetParameters (const Parameters& theParameters);
};

} // namespace velto

#endif
