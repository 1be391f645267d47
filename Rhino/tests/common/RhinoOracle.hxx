/*
 * Runs a Node script over a batch of files and parses its tab-separated output into File records
 * for tests to check. Read builds one shell command from quoted paths, Run returns the output and
 * exit status, and Split cuts each line into fields, the first of which selects how the rest are
 * stored. Parsing depends on line order: a "file" line opens a record, and later lines fill the
 * newest record or its newest object. Problems are raised as gtest failures that do not stop the
 * caller, so a test must check the size of the result before indexing it.
 */
#ifndef _RhinoOracle_HeaderFile
#define _RhinoOracle_HeaderFile

// What rhino3dm, an independent 3dm reader run in Node, sees in files: the
// archive version, units, layers, materials and objects (see
// common/rhino_oracle.js). A missing Node or rhino3dm is a test failure.

#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace RhinoOracle {

struct Object
{
    int                 Type = 0, Layer = 0, ColorSource = 0, Vertices = 0, Faces = 0, Normals = 0;
    //! Meshes: texture points and vertex colours; clouds: colours. The
    //! first vertex colour as r,g,b (empty without colours).
    int                 TexturePoints = 0, VertexColors = 0;
    // Filled from a "vertexdata" line, which must follow the line of the object it describes.
    std::string         FirstVertexColor;
    //! B-reps: faces, edges, faces with a render mesh, and whether closed.
    int                 BrepFaces = 0, BrepEdges = 0, RenderMeshes = 0;
    bool                IsSolid = false;
    bool                IsValid = false;
    std::string         Color, Name;
    // The numbers of one comma-separated field in printed order; an empty field leaves the vector
    // empty, so check its size first.
    std::vector<double> Box;
    //! rhino3dm's own resolution of the colour source (r,g,b,a), the
    //! material source and index, and whether a block definition holds it.
    std::string         DrawColor;
    // Material stays -1 until a "look" line for this object supplies an index.
    int                 MaterialSource = 0, Material = -1;
    bool                IsMember = false;
    //! Hidden by itself (its layer's visibility is the layer's).
    bool                IsHidden = false;
    //! A block reference's block (empty for other objects).
    std::string         Block;
};

//! A block definition: its name, the blocks its member references place
//! (one entry per reference) and how many other members it has.
struct Block
{
    std::string              Name;
    std::vector<std::string> Blocks;
    int                      Others = 0;
};

struct File
{
    std::string              Path;
    // Set by the "version" line, so a file that was named but gave no such line keeps its record
    // with false here.
    bool                     IsRead = false;
    int                      ArchiveVersion = 0, Unit = 0;
    // The four layer vectors run in parallel: one "layer" line appends to each of them, so index i
    // means the same layer in all.
    std::vector<std::string> LayerNames, LayerColors;
    std::vector<bool>        LayerVisible;
    std::vector<int>         LayerMaterials;
    // Diffuses gets an entry for each material, like Transparencies, but Shines gets one just when
    // the line has a third field, so its indices match the others only if no line lacks it.
    std::vector<double>      Transparencies, Shines;
    std::vector<std::string> Diffuses; //!< of the materials, r,g,b,a
    std::vector<Object>      Objects;
    int                      Definitions = 0;
    //! Each block reference's translation (x, y and z).
    std::vector<std::vector<double>> References;
    std::vector<Block>               Blocks;
};

// Makes theText a single shell word. Nothing is special inside single quotes except the quote
// itself, so each one closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
inline std::string Quote (const std::string& theText)
{
    std::string aQuoted = "'";
    for (const char aChar : theText) {
        aQuoted += aChar == '\'' ? std::string ("'\\''") : std::string (1, aChar);
    }
    return aQuoted + "'";
}

// Runs theCommand through the shell and returns its standard output; error output is included only
// if the command redirects it. theStatus becomes the exit code, or -1 when the pipe cannot be
// opened or the command did not exit normally, for example when a signal ended it.
inline std::string Run (const std::string& theCommand, int& theStatus)
{
    std::string anOutput;
    FILE*       aPipe = popen (theCommand.c_str(), "r");
    if (!aPipe) {
        theStatus = -1;
        return anOutput;
    }
    char aBuffer[4096];
    // Reads until fread returns 0. Appending by length keeps any zero bytes and needs no
    // terminator in the buffer.
    while (size_t aRead = fread (aBuffer, 1, sizeof (aBuffer), aPipe)) {
        anOutput.append (aBuffer, aRead);
    }
    // pclose waits for the command and gives a wait status, not an exit code: on Linux, exit code
    // 2 arrives as 512. Read compares with 2, so the macros must decode it first.
    const int aStatus = pclose (aPipe);
    theStatus         = WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1;
    return anOutput;
}

//! Where scripts/install-deps.sh puts the Rhino tree's npm oracle.
inline std::string NodeModules()
{
    return VeltoNpmOracles::NodeModules ("Rhino");
}

// Empty fields between tabs are kept, so later fields hold their positions: "a", tab, tab, "b"
// gives three words. An empty field at the end is dropped, and an empty line gives no words, which
// is why Read tests the size before it indexes.
inline std::vector<std::string> Split (const std::string& theLine)
{
    std::vector<std::string> aWords;
    std::string              aWord;
    std::istringstream       aStream (theLine);
    while (std::getline (aStream, aWord, '\t')) {
        aWords.push_back (aWord);
    }
    return aWords;
}

//! The oracle's view of each file, in order; empty (with a failure) when
//! the oracle cannot run.
inline std::vector<File> Read (const std::vector<std::string>& thePaths)
{
    std::vector<File> aFiles;
    int               aStatus = 0;
    // Probing node by itself lets a missing installation be reported apart from a failing script.
    Run ("node --version > /dev/null 2>&1", aStatus);
    if (aStatus != 0) {
        ADD_FAILURE() << "node is not installed: scripts/install-deps.sh installs it (Debian nodejs)";
        return aFiles;
    }
    // Unset and empty are treated alike. The fallback is a relative path, so it works only from
    // the directory that contains Rhino/tests.
    const char*       aTests   = std::getenv ("VELTO_TESTS_DIR");
    const std::string aScript  = (aTests && *aTests ? std::string (aTests) : std::string ("Rhino/tests")) + "/common/rhino_oracle.js";
    // The assignment before the command sets NODE_PATH for that one process and leaves the test's
    // own environment unchanged.
    std::string       aCommand = "NODE_PATH=" + Quote (NodeModules()) + " node " + Quote (aScript);
    for (const std::string& aPath : thePaths) {
        aCommand += " " + Quote (aPath);
    }
    // Error output is merged in so that the failure messages below can show it. In a successful
    // run such lines reach the parser too, which skips lines whose first word it does not know.
    const std::string anOutput = Run (aCommand + " 2>&1", aStatus);
    // Exit status 2 is taken to mean that the npm package is missing; other nonzero values are
    // reported as a failure of the oracle itself.
    if (aStatus == 2) {
        ADD_FAILURE() << VeltoNpmOracles::Missing ("Rhino", "rhino3dm") << "\n" << anOutput;
        return aFiles;
    }
    if (aStatus != 0) {
        ADD_FAILURE() << "the rhino3dm oracle failed:\n" << anOutput;
        return aFiles;
    }
    std::istringstream aLines (anOutput);
    std::string        aLine;
    std::string        aPendingBlock; //!< of the reference line before an object line
    while (std::getline (aLines, aLine)) {
        const std::vector<std::string> w = Split (aLine);
        if (w.empty()) {
            continue;
        }
        if (w[0] == "file" && w.size() > 1) {
            aFiles.emplace_back();
            aFiles.back().Path = w[1];
            continue;
        }
        // Until the first "file" line there is no record to fill, and back() on an empty vector is
        // undefined.
        if (aFiles.empty()) {
            continue;
        }
        File& f = aFiles.back();
        // Each branch checks the field count before indexing, so a line that is too short matches
        // no branch and is ignored.
        if (w[0] == "version" && w.size() >= 3) {
            f.IsRead         = true;
            f.ArchiveVersion = std::atoi (w[1].c_str());
            f.Unit           = std::atoi (w[2].c_str());
        } else if (w[0] == "layer" && w.size() >= 3) {
            f.LayerNames.push_back (w[1]);
            f.LayerColors.push_back (w[2]);
            // A layer counts as visible unless its fourth field is exactly "0"; a line without
            // that field means visible.
            f.LayerVisible.push_back (w.size() < 4 || w[3] != "0");
            f.LayerMaterials.push_back (w.size() > 4 ? std::atoi (w[4].c_str()) : -1);
        } else if (w[0] == "material" && w.size() >= 2) {
            f.Transparencies.push_back (std::atof (w[1].c_str()));
            if (w.size() >= 3) {
                f.Shines.push_back (std::atof (w[2].c_str()));
            }
            f.Diffuses.push_back (w.size() > 3 ? w[3] : std::string());
        } else if (w[0] == "definitions" && w.size() >= 2) {
            f.Definitions = std::atoi (w[1].c_str());
        } else if (w[0] == "reference" && w.size() >= 2) {
            std::vector<double> aValues;
            std::istringstream  aText (w[1]);
            std::string         aValue;
            while (std::getline (aText, aValue, ',')) {
                aValues.push_back (std::atof (aValue.c_str()));
            }
            f.References.push_back (aValues);
            // The name waits here because the reference line comes before its object line; the
            // next object takes it.
            aPendingBlock = w.size() > 2 ? w[2] : std::string();
        } else if (w[0] == "block" && w.size() >= 4) {
            Block b;
            b.Name = w[1];
            std::istringstream aText (w[2]);
            std::string        aName;
            while (std::getline (aText, aName, ',')) {
                b.Blocks.push_back (aName);
            }
            b.Others = std::atoi (w[3].c_str());
            // This branch and the three after it add to the newest object, so their lines must
            // come after its "object" line; before any object they are ignored.
            f.Blocks.push_back (b);
        } else if (w[0] == "look" && w.size() >= 5 && !f.Objects.empty()) {
            f.Objects.back().DrawColor      = w[1];
            f.Objects.back().MaterialSource = std::atoi (w[2].c_str());
            f.Objects.back().Material       = std::atoi (w[3].c_str());
            f.Objects.back().IsMember       = w[4] == "1";
            f.Objects.back().IsHidden       = w.size() >= 6 && w[5] == "1";
        } else if (w[0] == "normals" && w.size() >= 2 && !f.Objects.empty()) {
            f.Objects.back().Normals = std::atoi (w[1].c_str());
        } else if (w[0] == "vertexdata" && w.size() >= 4 && !f.Objects.empty()) {
            f.Objects.back().TexturePoints    = std::atoi (w[1].c_str());
            f.Objects.back().VertexColors     = std::atoi (w[2].c_str());
            f.Objects.back().FirstVertexColor = w[3];
        } else if (w[0] == "brep" && w.size() >= 5 && !f.Objects.empty()) {
            f.Objects.back().BrepFaces    = std::atoi (w[1].c_str());
            f.Objects.back().BrepEdges    = std::atoi (w[2].c_str());
            f.Objects.back().IsSolid      = w[3] == "1";
            f.Objects.back().RenderMeshes = std::atoi (w[4].c_str());
        } else if (w[0] == "object" && w.size() >= 9) {
            Object o;
            o.Type        = std::atoi (w[1].c_str());
            o.IsValid     = w[2] == "1";
            o.Layer       = std::atoi (w[3].c_str());
            o.ColorSource = std::atoi (w[4].c_str());
            o.Color       = w[5];
            std::istringstream aBox (w[6]);
            std::string        aValue;
            while (std::getline (aBox, aValue, ',')) {
                o.Box.push_back (std::atof (aValue.c_str()));
            }
            o.Vertices = std::atoi (w[7].c_str());
            o.Faces    = std::atoi (w[8].c_str());
            o.Name     = w.size() > 9 ? w[9] : std::string();
            o.Block    = aPendingBlock;
            // Cleared once used, so that a following object without a reference line of its own
            // gets an empty Block.
            aPendingBlock.clear();
            f.Objects.push_back (o);
        }
    }
    // A partial result is still returned after this failure, holding the records that were parsed.
    if (aFiles.size() != thePaths.size()) {
        ADD_FAILURE() << "the rhino3dm oracle reported " << aFiles.size() << " of " << thePaths.size() << " files:\n" << anOutput;
    }
    return aFiles;
}

} // namespace RhinoOracle

#endif
