#ifndef _BRepWriters_Rhino_HeaderFile
#define _BRepWriters_Rhino_HeaderFile

// What rhino3dm, an independent 3dm reader, reads in the writers' 3dm files.

#include <Rhino/tests/common/RhinoOracle.hxx>

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace BRepWriters {

//! What rhino3dm reads in a 3dm file.
inline std::vector<RhinoOracle::File> RhinoRead (const QString& theFile)
{
    // The oracle's script lies beside the Rhino tests.
    const QByteArray  aTests = qgetenv ("VELTO_TESTS_DIR");
    const std::string aRhinoTests =
        (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString()) + "/../../Rhino/tests";
    ::setenv ("VELTO_TESTS_DIR", aRhinoTests.c_str(), 1);
    const std::vector<RhinoOracle::File> anOracle = RhinoOracle::Read ({ theFile.toStdString() });
    ::setenv ("VELTO_TESTS_DIR", aTests.constData(), 1);
    return anOracle;
}

//! The sum of theCount over the B-reps rhino3dm reads in a 3dm file; -1
//! when it cannot read it.
inline int RhinoSum (const QString& theFile, const std::function<int (const RhinoOracle::Object&)>& theCount)
{
    const std::vector<RhinoOracle::File> anOracle = RhinoRead (theFile);
    int aNb = -1;
    if (anOracle.size() == 1 && anOracle[0].IsRead) {
        aNb = 0;
        for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
            aNb += anObject.Type == 16 ? theCount (anObject) : 0;
        }
    }
    return aNb;
}

//! The faces of the B-reps rhino3dm reads in a 3dm file.
inline int NbRhinoFaces (const QString& theFile)
{
    return RhinoSum (theFile, [] (const RhinoOracle::Object& theObject) { return theObject.BrepFaces; });
}

//! The B-reps rhino3dm reads as closed solids in a 3dm file.
inline int NbRhinoSolids (const QString& theFile)
{
    return RhinoSum (theFile, [] (const RhinoOracle::Object& theObject) { return theObject.IsSolid ? 1 : 0; });
}

//! The B-reps rhino3dm finds invalid in a 3dm file.
inline int NbRhinoInvalid (const QString& theFile)
{
    return RhinoSum (theFile, [] (const RhinoOracle::Object& theObject) { return theObject.IsValid ? 0 : 1; });
}

} // namespace BRepWriters

#endif
