/*
 * Turns a byte string into an imploded stream for a decoder to read back. Implode scans the input
 * from the front and drives one ImplodeWriter: the header goes out on construction, then one
 * Literal or Match per step, then End, after which Bytes gives the finished stream. The writer can
 * also be driven by hand to place chosen tokens in a chosen order. The code tables are built on
 * first use from lists of runs and shared by the writers through const references.
 */
#ifndef _SLDTestImplode_HeaderFile
#define _SLDTestImplode_HeaderFile

// A small encoder of PKWare-imploded data, for the decoder's tests only: it
// writes the two header bytes, literals (plain or coded), matches and the
// end code bit by bit, with the fixed codes built here from their code
// lengths per symbol, independently of the decoder's compact tables.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace SLDTest {

//! A canonical code from the length of each symbol's code.
struct ImplodeCode
{
    // Length and Code run in parallel, indexed by symbol. A length of 0 means that the symbol has
    // no code, and writing it would add no bits.
    std::vector<int> Length;
    std::vector<int> Code;

    explicit ImplodeCode (const std::vector<int>& theLengths) : Length (theLengths), Code (theLengths.size(), 0)
    {
        // Codes are numbered upwards by length, then by symbol. With the lengths of
        // ImplodeLengthCode, symbol 0 (2 bits) gets 00, symbols 1 to 3 (3 bits) get 010, 011 and
        // 100, and symbol 4 (4 bits) starts at 1010.
        int aCode = 0;
        for (int aLength = 1; aLength <= 13; ++aLength) {
            for (size_t aSymbol = 0; aSymbol < Length.size(); ++aSymbol) {
                if (Length[aSymbol] == aLength) {
                    Code[aSymbol] = aCode++;
                }
            }
            // The shift is also done for a length no symbol has, so that the next code never
            // begins with a shorter one already given out.
            aCode <<= 1;
        }
    }
};

//! Lengths from runs "a-b:n" (symbols a to b have n-bit codes).
inline std::vector<int> ImplodeLengths (int theNbSymbols, const std::vector<std::vector<int> >& theRuns)
{
    // A symbol that no run covers keeps length 0, and where runs overlap the later one wins. Each
    // run needs three values, with its last symbol below theNbSymbols.
    std::vector<int> aLengths (static_cast<size_t> (theNbSymbols), 0);
    for (const std::vector<int>& aRun : theRuns) {
        for (int aSymbol = aRun[0]; aSymbol <= aRun[1]; ++aSymbol) {
            aLengths[static_cast<size_t> (aSymbol)] = aRun[2];
        }
    }
    return aLengths;
}

// The symbols are indices into THE_BASE of Match, not lengths: symbol 0, with the shortest code,
// means length 3, and symbol 1 means length 2.
inline const ImplodeCode& ImplodeLengthCode()
{
    static const ImplodeCode THE_CODE (ImplodeLengths (16, { { 0, 0, 2 }, { 1, 3, 3 }, { 4, 6, 4 }, { 7, 10, 5 },
                                                             { 11, 13, 6 }, { 14, 15, 7 } }));
    return THE_CODE;
}

// The symbols are the upper six bits of the distance minus 1, so near distances get the short
// codes. The lower bits follow uncoded.
inline const ImplodeCode& ImplodeDistanceCode()
{
    static const ImplodeCode THE_CODE (ImplodeLengths (64, { { 0, 0, 2 }, { 1, 2, 4 }, { 3, 6, 5 }, { 7, 21, 6 },
                                                             { 22, 47, 7 }, { 48, 63, 8 } }));
    return THE_CODE;
}

// Indexed by byte value and used only when the literal flag is 1. Common text is short (a space
// takes 4 bits, an 'e' 5), while bytes from 128 up take 12 or 13.
inline const ImplodeCode& ImplodeLiteralCode()
{
    static const ImplodeCode THE_CODE (ImplodeLengths (
        256, { { 0, 0, 11 },     { 1, 8, 12 },    { 9, 9, 8 },      { 10, 10, 7 },    { 11, 12, 12 },   { 13, 13, 7 },
               { 14, 25, 12 },   { 26, 26, 13 },  { 27, 31, 12 },   { 32, 32, 4 },    { 33, 33, 10 },   { 34, 34, 8 },
               { 35, 35, 12 },   { 36, 36, 10 },  { 37, 37, 12 },   { 38, 38, 10 },   { 39, 39, 8 },    { 40, 41, 7 },
               { 42, 42, 8 },    { 43, 43, 9 },   { 44, 44, 7 },    { 45, 45, 6 },    { 46, 46, 7 },    { 47, 47, 8 },
               { 48, 48, 7 },    { 49, 49, 6 },   { 50, 53, 7 },    { 54, 54, 8 },    { 55, 56, 7 },    { 57, 58, 8 },
               { 59, 59, 12 },   { 60, 60, 11 },  { 61, 61, 7 },    { 62, 62, 9 },    { 63, 63, 11 },   { 64, 64, 12 },
               { 65, 65, 6 },    { 66, 66, 7 },   { 67, 68, 6 },    { 69, 69, 5 },    { 70, 70, 7 },    { 71, 72, 8 },
               { 73, 73, 6 },    { 74, 74, 11 },  { 75, 75, 9 },    { 76, 76, 6 },    { 77, 77, 7 },    { 78, 79, 6 },
               { 80, 80, 7 },    { 81, 81, 11 },  { 82, 84, 6 },    { 85, 85, 7 },    { 86, 86, 9 },    { 87, 87, 8 },
               { 88, 89, 9 },    { 90, 90, 11 },  { 91, 91, 8 },    { 92, 92, 11 },   { 93, 93, 9 },    { 94, 94, 12 },
               { 95, 95, 8 },    { 96, 96, 12 },  { 97, 97, 5 },    { 98, 100, 6 },   { 101, 101, 5 },  { 102, 104, 6 },
               { 105, 105, 5 },  { 106, 106, 11 }, { 107, 107, 7 }, { 108, 108, 5 },  { 109, 109, 6 },  { 110, 111, 5 },
               { 112, 112, 6 },  { 113, 113, 10 }, { 114, 117, 5 }, { 118, 118, 8 },  { 119, 119, 7 },  { 120, 121, 8 },
               { 122, 122, 10 }, { 123, 124, 11 }, { 125, 127, 12 }, { 128, 175, 13 }, { 176, 223, 12 }, { 224, 224, 13 },
               { 225, 225, 12 }, { 226, 228, 13 }, { 229, 229, 12 }, { 230, 232, 13 }, { 233, 233, 12 }, { 234, 237, 13 },
               { 238, 238, 12 }, { 239, 241, 13 }, { 242, 244, 12 }, { 245, 255, 13 } }));
    return THE_CODE;
}

//! Writes one imploded stream.
class ImplodeWriter
{
public:
    //! Writes the header bytes as they are (any value, for the error cases).
    ImplodeWriter (int theLiteralFlag, int theDictionary) : myLiteralFlag (theLiteralFlag), myDictionary (theDictionary)
    {
        Bits (static_cast<unsigned> (theLiteralFlag), 8);
        Bits (static_cast<unsigned> (theDictionary), 8);
    }

    //! theCount bits of theValue, least significant first.
    void Bits (unsigned theValue, int theCount)
    {
        for (int i = 0; i < theCount; ++i) {
            // A byte is opened only when a bit is about to go into it, so the stream never ends in
            // an unused byte; spare high bits of the last one stay 0.
            if (myNbBits == 8) {
                myBytes.push_back (0);
                myNbBits = 0;
            }
            if (myBytes.empty()) {
                myBytes.push_back (0);
            }
            // Bits fill each byte from the low end: on a fresh byte, Bits (6, 3) gives 0x06, and a
            // following Bits (1, 1) makes it 0x0E.
            myBytes.back() |= static_cast<uint8_t> (((theValue >> i) & 1u) << myNbBits);
            ++myNbBits;
        }
    }

    //! A code: its bits from the most significant down, each inverted.
    void Code (const ImplodeCode& theCode, int theSymbol)
    {
        const size_t aSymbol = static_cast<size_t> (theSymbol);
        // The order is the reverse of the one in Bits, hence one call per bit. Length symbol 1
        // with code 010 goes out as 1, 0, 1.
        for (int i = theCode.Length[aSymbol] - 1; i >= 0; --i) {
            Bits (((static_cast<unsigned> (theCode.Code[aSymbol]) >> i) & 1u) ^ 1u, 1);
        }
    }

    void Literal (uint8_t theByte)
    {
        // A 0 bit announces a literal, a 1 bit a match.
        Bits (0, 1);
        if (myLiteralFlag == 1) {
            Code (ImplodeLiteralCode(), theByte);
        } else {
            Bits (theByte, 8);
        }
    }

    //! theLength 2 to 518 bytes from theDistance back (at most 256 for
    //! length 2, else 64 << the dictionary size).
    void Match (int theLength, int theDistance)
    {
        // Symbol s covers the lengths from THE_BASE[s] up to THE_BASE[s] + 2^THE_EXTRA[s] - 1. The
        // ranges do not overlap and together cover 2 to 519. Length 20 falls to symbol 10: base
        // 16, with offset 4 written in 3 bits.
        static const int THE_BASE[16]  = { 3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264 };
        static const int THE_EXTRA[16] = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8 };
        int aSymbol = -1;
        for (int s = 0; s < 16; ++s) {
            if (theLength >= THE_BASE[s] && theLength < THE_BASE[s] + (1 << THE_EXTRA[s])) {
                aSymbol = s;
            }
        }
        if (aSymbol < 0) {
            throw std::invalid_argument ("no length code for " + std::to_string (theLength));
        }
        const int      aLowBits = theLength == 2 ? 2 : myDictionary;
        // Distance 1 is stored as 0. For the end code the distance 0 wraps to the largest unsigned
        // value, so length 519 skips the range check and returns before the value is written.
        const unsigned aValue   = static_cast<unsigned> (theDistance - 1);
        if (theLength != 519 && (theDistance < 1 || (aValue >> aLowBits) > 63)) {
            throw std::invalid_argument ("distance " + std::to_string (theDistance) + " out of reach");
        }
        Bits (1, 1);
        Code (ImplodeLengthCode(), aSymbol);
        Bits (static_cast<unsigned> (theLength - THE_BASE[aSymbol]), THE_EXTRA[aSymbol]);
        if (theLength == 519) {
            return;
        }
        Code (ImplodeDistanceCode(), static_cast<int> (aValue >> aLowBits));
        // With dictionary size 6, distance 1000 gives 999 = 15 * 64 + 39: symbol 15 is coded, then
        // 39 follows in 6 plain bits.
        Bits (aValue & ((1u << aLowBits) - 1u), aLowBits);
    }

    // Length 519 is reserved as the end mark: symbol 15 with its eight extra bits all set (264 +
    // 255), and no distance after it.
    void End() { Match (519, 0); }

    const std::vector<uint8_t>& Bytes() const { return myBytes; }

private:
    int                  myLiteralFlag;
    int                  myDictionary;
    std::vector<uint8_t> myBytes;
    // Starting at 8 makes the last byte count as full, so the first bit written opens the first
    // byte.
    int                  myNbBits = 8;
};

//! A greedy implosion of theData: the longest earlier match of at least 3
//! bytes within the window (2 bytes within 256), else a literal.
inline std::vector<uint8_t> Implode (const std::string& theData, int theLiteralFlag, int theDictionary)
{
    ImplodeWriter aWriter (theLiteralFlag, theDictionary);
    const int     aWindow = 64 << theDictionary;
    const int     aSize   = static_cast<int> (theData.size());
    for (int i = 0; i < aSize;) {
        int aBest = 0, aBestDistance = 0;
        for (int aDistance = 1; aDistance <= aWindow && aDistance <= i; ++aDistance) {
            int aLength = 0;
            // The match may run past i into the bytes it is itself producing: "aaaa" becomes the
            // literal 'a' and a match of length 3 at distance 1. The cap of 518 keeps clear of the
            // end mark.
            while (aLength < 518 && i + aLength < aSize && theData[static_cast<size_t> (i + aLength - aDistance)] == theData[static_cast<size_t> (i + aLength)]) {
                ++aLength;
            }
            // A match of length 2 has only 2 low distance bits, so it reaches 64 * 4 = 256 bytes
            // back, and Match would throw beyond that.
            if (aLength == 2 && aDistance > 256) {
                continue;
            }
            // Distances are tried from the nearest outwards, so the strict comparison keeps the
            // nearest of equally long matches.
            if (aLength > aBest) {
                aBest         = aLength;
                aBestDistance = aDistance;
            }
        }
        if (aBest >= 2) {
            aWriter.Match (aBest, aBestDistance);
            i += aBest;
        } else {
            aWriter.Literal (static_cast<uint8_t> (theData[static_cast<size_t> (i)]));
            ++i;
        }
    }
    aWriter.End();
    return aWriter.Bytes();
}

} // namespace SLDTest

#endif
