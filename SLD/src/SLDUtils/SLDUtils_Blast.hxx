#ifndef _SLDUtils_Blast_HeaderFile
#define _SLDUtils_Blast_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Hands out the next input bytes through theBuffer and returns their count;
//! 0 ends the input.
typedef unsigned (*SLDUtils_BlastIn) (void* theHow, unsigned char** theBuffer);

//! Takes theLength decoded bytes; non-zero stops decoding.
typedef int (*SLDUtils_BlastOut) (void* theHow, unsigned char* theBuffer, unsigned theLength);

//! Decodes data imploded by the PKWare Data Compression Library (fixed
//! Huffman codes of lengths, distances and optionally literals, over a
//! window of 1, 2 or 4 KiB). Decoded bytes go to theOut in pieces of at most
//! 4096 bytes. When theLeft is given and not 0, decoding starts with the
//! *theLeft bytes at *theNext before theIn is asked; on return they tell
//! what input was left unused (*theNext null when none).
//! Returns 0 at the end code, 1 when theOut refused bytes, 2 when the input
//! ended before the end code, -1 for a literal flag other than 0 and 1, -2
//! for a dictionary size other than 4, 5 and 6, -3 for a distance reaching
//! before the first byte written.
VELTO_EXPORT int blast (SLDUtils_BlastIn  theIn,
                        void*             theInHow,
                        SLDUtils_BlastOut theOut,
                        void*             theOutHow,
                        unsigned*         theLeft = nullptr,
                        unsigned char**   theNext = nullptr);

} // namespace internal
} // namespace velto

#endif
