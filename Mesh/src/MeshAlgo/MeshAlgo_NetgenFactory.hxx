#ifndef _MeshAlgo_NetgenFactory_HeaderFile
#define _MeshAlgo_NetgenFactory_HeaderFile

#include <Base_MeshAlgoFactory.hxx>

namespace velto {

//! The Netgen computational mesh algorithm for the B-rep mesher: surface
//! triangles and, on request, tetrahedra inside the solids. Install it as
//! ModelAlgo_BRepMesherParameters::ComputationalMeshAlgo(). Copies (also
//! into the base handle) share the parameters.
class VELTO_EXPORT MeshAlgo_NetgenFactory : public internal::Base_MeshAlgoFactory
{
public:
    //! How the Netgen mesher sizes its elements. Sizes that are not positive
    //! are unset.
    class VELTO_EXPORT Parameters
    {
    public:
        //! The values of preset 2.
        Parameters() {}

        //! Stores theGranularity; the presets 0 (very coarse) to 4 (very
        //! fine) also set grading, segments per edge and curvature safety.
        void SetGranularity (int theGranularity);

        bool operator== (const Parameters& theOther) const;
        bool operator!= (const Parameters& theOther) const { return !(*this == theOther); }

    public:
        double myGlobAbsMaxSize  = -1.0; //!< absolute maximum element size
        double myGlobRelMaxSize  = -1.0; //!< maximum size as a factor of the shape's box diagonal
        double myLocRelMaxSize   = 0.1;  //!< each face's maximum as a factor of its box diagonal
        double myGlobAbsMinSize  = -1.0; //!< absolute minimum element size; negative is 0
        double myGlobRelMinSize  = 0.01; //!< minimum as a factor of the smallest face box diagonal
        int    myGranularity     = 2;    //!< the preset last set; the mesher does not read it
        double myGrading         = 0.3;  //!< how fast the size may grow away from a small one
        int    mySegPerEdge      = 1;    //!< minimum segments per edge; below 1 acts as 1
        double myCrv             = 2.0;  //!< elements per radius of curvature
        int    myOptSteps        = 3;    //!< surface optimisation steps
        bool   myIsVolumeMesh    = false; //!< tetrahedra inside the solids too
        int    myVolumeOptSteps  = 2;    //!< volume optimisation steps
    };

    MeshAlgo_NetgenFactory();

    //! Copied without checks; algorithms made before keep their copy.
    void SetParameters (const Parameters& theParameters);
};

} // namespace velto

#endif
