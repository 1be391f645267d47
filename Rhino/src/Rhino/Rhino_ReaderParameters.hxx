#ifndef _Rhino_ReaderParameters_HeaderFile
#define _Rhino_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

namespace velto {

namespace internal {

//! The 3dm reader's options behind Rhino_ReaderParameters.
class VELTO_EXPORT Rhino_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    Rhino_ReaderParametersImpl();

    int  ImportMeshType;
    bool ImportHiddenObjects;
    bool ReadPCurves;
};

} // namespace internal

//! Options of the 3dm reader. Copies share one set of options.
class VELTO_EXPORT Rhino_ReaderParameters : public Base_ReaderParameters
{
public:
    Rhino_ReaderParameters();

    //! Which meshes stored with B-rep faces are added as polygons: 0 none,
    //! 1 and 3 the render meshes, 2 the analysis meshes. Other values read
    //! as 0 (with a WARNING).
    int  ImportMeshType() const;
    int& ImportMeshType();

    //! Whether hidden objects (by their own mode or visibility, or by a
    //! hidden layer or parent layer) are read; default false.
    bool  ImportHiddenObjects() const;
    bool& ImportHiddenObjects();

    //! Whether the faces' parameter-space curves come from the file's trims
    //! (default) or are computed from the edges.
    bool  ReadPCurves() const;
    bool& ReadPCurves();

    const internal::Rhino_ReaderParametersImpl& RhinoImpl() const;
    internal::Rhino_ReaderParametersImpl&       RhinoImpl();
};

} // namespace velto

#endif
