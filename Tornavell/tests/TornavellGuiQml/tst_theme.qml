import QtQuick 2.12
import QtTest 1.2
import TornavellGui 1.2

// The theme singleton: its values, logos and an override file.
Item {
    TestCase {
        name: "Theme"

        function test_defaults() {
            compare(Theme.h1fontSizeCoef, 2.0)
            compare(Theme.borderWidthDefault, 1)
            verify(Qt.colorEqual(Theme.mainColorBlue, "#226daa"))
        }

        function test_logoSizes() {
            var sizes = [[47, 36], [48, 48], [10, 24], [1000, 288]]
            for (var i = 0; i < sizes.length; ++i) {
                var url = Theme.logo(sizes[i][0]).toString()
                compare(url, "image://imageprovider/logo-" + sizes[i][1])
            }
        }
    }
}
