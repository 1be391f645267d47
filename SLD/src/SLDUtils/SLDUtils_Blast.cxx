#include <SLDUtils_Blast.hxx>

namespace velto {
namespace internal {

namespace {

//! A canonical Huffman code: how many codes have each length, and the
//! symbols ordered by code length, then by value.
struct SLDUtils_BlastCode
{
    short myCount[14];
    short mySymbol[256];
};

//! Builds a code from its lengths in compact form: one byte per run of
//! symbols of one length, the length in the low four bits and the run
//! length less one in the high four.
void SLDUtils_BlastBuild (SLDUtils_BlastCode& theCode, const unsigned char* theRuns, int theNbRuns)
{
    unsigned char aLengths[256];
    int           aNbSymbols = 0;
    for (int i = 0; i < theNbRuns; ++i) {
        const int aLength = theRuns[i] & 15;
        for (int aRun = (theRuns[i] >> 4) + 1; aRun > 0 && aNbSymbols < 256; --aRun) {
            aLengths[aNbSymbols++] = static_cast<unsigned char> (aLength);
        }
    }
    for (short& aCount : theCode.myCount) {
        aCount = 0;
    }
    for (int aSymbol = 0; aSymbol < aNbSymbols; ++aSymbol) {
        ++theCode.myCount[aLengths[aSymbol]];
    }
    short anOffsets[15];
    anOffsets[1] = 0;
    for (int aLength = 1; aLength < 14; ++aLength) {
        anOffsets[aLength + 1] = static_cast<short> (anOffsets[aLength] + theCode.myCount[aLength]);
    }
    for (int aSymbol = 0; aSymbol < aNbSymbols; ++aSymbol) {
        if (aLengths[aSymbol] != 0) {
            theCode.mySymbol[anOffsets[aLengths[aSymbol]]++] = static_cast<short> (aSymbol);
        }
    }
}

//! The three fixed codes of the format, built once for the process.
struct SLDUtils_BlastCodes
{
    SLDUtils_BlastCode myLiteral;
    SLDUtils_BlastCode myLength;
    SLDUtils_BlastCode myDistance;

    SLDUtils_BlastCodes()
    {
        static const unsigned char THE_LITERAL[98] = {
            11, 124, 8,  7,  28, 7,  188, 13, 76, 4,  10, 8,  12, 10,  12,  10,  8,   23,  8,   9,   7,  6,  7,   8,  7,
            6,  55,  8,  23, 24, 12, 11,  7,  9,  11, 12, 6,  7,  22,  5,   7,   24,  6,   11,  9,   6,  7,  22,  7,  11,
            38, 7,   9,  8,  25, 11, 8,   11, 9,  12, 8,  12, 5,  38,  5,   38,  5,   11,  7,   5,   6,  21, 6,   10, 53,
            8,  7,   24, 10, 27, 44, 253, 253, 253, 252, 252, 252, 13, 12, 45, 12, 45, 12, 61, 12, 45, 44, 173 };
        static const unsigned char THE_LENGTH[6]   = { 2, 35, 36, 53, 38, 23 };
        static const unsigned char THE_DISTANCE[7] = { 2, 20, 53, 230, 247, 151, 248 };
        SLDUtils_BlastBuild (myLiteral, THE_LITERAL, 98);
        SLDUtils_BlastBuild (myLength, THE_LENGTH, 6);
        SLDUtils_BlastBuild (myDistance, THE_DISTANCE, 7);
    }
};

const SLDUtils_BlastCodes& SLDUtils_BlastTheCodes()
{
    static const SLDUtils_BlastCodes THE_CODES;
    return THE_CODES;
}

const unsigned  SLDUtils_BlastWindow = 4096;
const short     SLDUtils_BlastBase[16]  = { 3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264 };
const char      SLDUtils_BlastExtra[16] = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8 };

struct SLDUtils_BlastState
{
    SLDUtils_BlastIn  myIn;
    void*             myInHow;
    unsigned char*    myNext;
    unsigned          myLeft;
    int               myBitBuffer;
    int               myBitCount;
    SLDUtils_BlastOut myOut;
    void*             myOutHow;
    unsigned          myCount;   //!< bytes in the window
    bool              myIsFirst; //!< the window was never handed out
    unsigned char     myWindow[SLDUtils_BlastWindow];

    //! theNeed bits, least significant first; false at the end of input.
    bool Bits (int theNeed, int& theValue)
    {
        int aBuffer = myBitBuffer;
        while (myBitCount < theNeed) {
            if (myLeft == 0) {
                myLeft = myIn (myInHow, &myNext);
                if (myLeft == 0) {
                    return false;
                }
            }
            aBuffer |= static_cast<int> (*myNext++) << myBitCount;
            --myLeft;
            myBitCount += 8;
        }
        myBitBuffer = aBuffer >> theNeed;
        myBitCount -= theNeed;
        theValue = aBuffer & ((1 << theNeed) - 1);
        return true;
    }

    //! One symbol of the code; the stored bits are inverted code bits, the
    //! first one read the most significant.
    bool Decode (const SLDUtils_BlastCode& theCode, int& theSymbol)
    {
        int aCode  = 0;
        int aFirst = 0;
        int anIndex = 0;
        for (int aLength = 1; aLength < 14; ++aLength) {
            int aBit = 0;
            if (!Bits (1, aBit)) {
                return false;
            }
            aCode |= aBit ^ 1;
            const int aCount = theCode.myCount[aLength];
            if (aCode < aFirst + aCount) {
                theSymbol = theCode.mySymbol[anIndex + (aCode - aFirst)];
                return true;
            }
            anIndex += aCount;
            aFirst = (aFirst + aCount) << 1;
            aCode <<= 1;
        }
        // The three codes are complete: every 13 bits end at a symbol.
        return false;
    }

    //! Puts a byte into the window; false when the output refused a full one.
    bool Put (unsigned char theByte)
    {
        myWindow[myCount++] = theByte;
        if (myCount == SLDUtils_BlastWindow) {
            if (myOut (myOutHow, myWindow, myCount) != 0) {
                return false;
            }
            myCount   = 0;
            myIsFirst = false;
        }
        return true;
    }

    int Run()
    {
        const SLDUtils_BlastCodes& aCodes = SLDUtils_BlastTheCodes();
        int                        aLiteralFlag = 0, aDictionary = 0;
        if (!Bits (8, aLiteralFlag)) {
            return 2;
        }
        if (aLiteralFlag > 1) {
            return -1;
        }
        if (!Bits (8, aDictionary)) {
            return 2;
        }
        if (aDictionary < 4 || aDictionary > 6) {
            return -2;
        }
        for (;;) {
            int isMatch = 0;
            if (!Bits (1, isMatch)) {
                return 2;
            }
            if (isMatch == 0) {
                int aByte = 0;
                if (!(aLiteralFlag ? Decode (aCodes.myLiteral, aByte) : Bits (8, aByte))) {
                    return 2;
                }
                if (!Put (static_cast<unsigned char> (aByte))) {
                    return 1;
                }
                continue;
            }
            int aSymbol = 0, anExtra = 0;
            if (!Decode (aCodes.myLength, aSymbol) || !Bits (SLDUtils_BlastExtra[aSymbol], anExtra)) {
                return 2;
            }
            int aLength = SLDUtils_BlastBase[aSymbol] + anExtra;
            if (aLength == 519) {
                return 0;
            }
            const int aLowBits = aLength == 2 ? 2 : aDictionary;
            int       aHigh = 0, aLow = 0;
            if (!Decode (aCodes.myDistance, aHigh) || !Bits (aLowBits, aLow)) {
                return 2;
            }
            const unsigned aDistance = (static_cast<unsigned> (aHigh) << aLowBits) + static_cast<unsigned> (aLow) + 1;
            if (myIsFirst && aDistance > myCount) {
                return -3;
            }
            // One byte after the other: a copy may overlap what it writes.
            for (; aLength > 0; --aLength) {
                if (!Put (myWindow[(myCount - aDistance) & (SLDUtils_BlastWindow - 1)])) {
                    return 1;
                }
            }
        }
    }
};

} // namespace

int blast (SLDUtils_BlastIn  theIn,
           void*             theInHow,
           SLDUtils_BlastOut theOut,
           void*             theOutHow,
           unsigned*         theLeft,
           unsigned char**   theNext)
{
    SLDUtils_BlastState aState;
    aState.myIn        = theIn;
    aState.myInHow     = theInHow;
    aState.myLeft      = (theLeft && theNext) ? *theLeft : 0;
    aState.myNext      = aState.myLeft != 0 ? *theNext : nullptr;
    aState.myBitBuffer = 0;
    aState.myBitCount  = 0;
    aState.myOut       = theOut;
    aState.myOutHow    = theOutHow;
    aState.myCount     = 0;
    aState.myIsFirst   = true;

    int aStatus = aState.Run();
    if (aStatus != 1 && aState.myCount != 0 && theOut (theOutHow, aState.myWindow, aState.myCount) != 0 && aStatus == 0) {
        aStatus = 1;
    }
    if (theLeft) {
        *theLeft = aState.myLeft;
    }
    if (theNext) {
        *theNext = aState.myLeft != 0 ? aState.myNext : nullptr;
    }
    return aStatus;
}

} // namespace internal
} // namespace velto
