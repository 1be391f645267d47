#ifndef _JT_Reader_HeaderFile
#define _JT_Reader_HeaderFile

#include <Base_Reader.hxx>
#include <JT_FileModelTools.hxx>
#include <JT_ReaderParameters.hxx>

namespace velto {

//! Reads JT files (8.0 to 10.4): ReadFile parses the file (by default
//! only its logical scene graph: the data segments are read when first
//! needed), Transfer builds the model's assemblies, instances and parts with
//! their names, placements, units, appearances, properties, layers and PMI.
//! Meshes and B-reps are decoded on first access, or before Transfer
//! returns unless delayed conversion is asked for; the files of a
//! shattered assembly are read when their element is first opened.
class VELTO_EXPORT JT_Reader : public Base_Reader
{
public:
    JT_Reader();

    //! The options; assigning others makes the reader share them.
    const JT_ReaderParameters& Parameters() const;
    JT_ReaderParameters&       Parameters();

    //! Tools over the file read last (empty ones when none was read).
    JT_FileModelTools CreateFileModelTools() const;
};

} // namespace velto

#endif
