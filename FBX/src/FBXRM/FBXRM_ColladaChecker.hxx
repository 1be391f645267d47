#ifndef _FBXRM_ColladaChecker_HeaderFile
#define _FBXRM_ColladaChecker_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! Checks Collada text on its parsed elements before assimp's importer
//! sees it: the importer trusts what the file declares, so a count, an
//! accessor or a node graph the bytes cannot back would crash it, make it
//! read memory it does not own or allocate gigabytes. Refused are:
//! - number lists (<p>, <v>, <vcount>, <h>, <int_array>, <float_array>)
//!   holding anything but numbers between XML blanks, or an element;
//! - arrays declaring no count or more values than they hold, accessors
//!   reaching past their array (the smallest of those of one id),
//!   primitives and skin weights declaring more than their index lists
//!   hold, and any other count larger than the file;
//! - <node>s nested or instanced (<instance_node>) deeper than
//!   THE_MAX_NODE_DEPTH levels, instancing themselves, or a scene of more
//!   distinct nodes than MaxNodes() allows the file's size (an instanced
//!   node counts once, however often it is placed: see below).
//! Comments, CDATA sections and character references are read as XML
//! reads them. Decimal commas are mended where they cannot mean anything
//! else: a <float_array> whose every number has one comma and no point,
//! with as many numbers as its count, and a <unit> meter of that form.
//!
//! The importer would copy an instanced node's subtree for every use; so
//! every <instance_node> naming a node of the file is given to it as an
//! empty <node> named THE_INSTANCE_NAME and the target's number, and each
//! such target is instanced once, in a <node> named THE_TARGET_NAME and its
//! number, all of them in one <node> named THE_TARGETS_NAME first in every
//! <visual_scene>: the reader places those copies where the markers are,
//! sharing them. An <instance_node> naming no node of the file is left out
//! with an ERROR.
class VELTO_EXPORT FBXRM_ColladaChecker
{
public:
    //! Levels of <node>s the importer recurses through, as the FBX scene's.
    static const int THE_MAX_NODE_DEPTH = 1024;
    //! Distinct nodes a scene may hold, each <instance_node> counted as the
    //! one node it becomes and each instanced node once: instanced nodes
    //! are read and converted once and shared, so the model's memory grows
    //! with these, not with the placements. What walks the placements (a
    //! writer that flattens them) bounds them itself.
    static const size_t THE_MAX_NODES = size_t (1) << 20;
    //! Distinct nodes any file may hold; beyond them a file holds at most
    //! one per THE_BYTES_PER_NODE of its bytes (up to THE_MAX_NODES). A
    //! node written out takes more bytes than that, so only a file of many
    //! visual scenes, each getting a copy of every instanced node, meets
    //! the bound.
    static const size_t THE_MIN_NODES      = size_t (1) << 16;
    static const size_t THE_BYTES_PER_NODE = 4;

    //! The names of the nodes standing for <instance_node>s in the text
    //! given to the importer (see above); each is followed by a number.
    static constexpr const char* THE_INSTANCE_NAME = "$velto$instance$";
    static constexpr const char* THE_TARGET_NAME   = "$velto$target$";
    static constexpr const char* THE_TARGETS_NAME  = "$velto$targets";

    //! The distinct nodes a file of theSize bytes may hold.
    static size_t MaxNodes (size_t theSize)
    {
        const size_t aPerBytes = theSize / THE_BYTES_PER_NODE;
        return aPerBytes < THE_MIN_NODES ? THE_MIN_NODES : (aPerBytes > THE_MAX_NODES ? THE_MAX_NODES : aPerBytes);
    }

    //! True when the bytes open with a UTF-16 byte-order mark.
    static bool IsUTF16 (const char* theData, size_t theSize);

    //! UTF-16 text (byte-order mark first) as UTF-8 without a mark, its XML
    //! declaration saying so. False with theError when the text is not
    //! valid UTF-16; theOut then holds what came before the fault.
    static bool ToUTF8 (const char* theData, size_t theSize, std::string& theOut, std::string& theError);

    //! True when the text may go to the importer; theMended is then empty,
    //! or the text to give it instead (decimal commas made points, one
    //! WARNING; <instance_node>s made markers). False with theError naming
    //! the element and what it holds.
    static bool Check (const char* theData, size_t theSize, std::string& theMended, std::string& theError);
};

} // namespace internal
} // namespace velto

#endif
