// SPDX-License-Identifier: MIT
// A dashboard of three gauges: speed with a red band, engine speed with a
// peak needle, fuel on a corner arc. The values move by themselves.
import QtQuick
import Orbimeter

Window {
    id: window
    width: 780
    height: 290
    visible: true
    color: "#1e2227"
    title: "Orbimeter dashboard"

    // Where the car is heading; the needles follow smoothly (Behavior).
    property real speed: 180
    property real rpm: 5200
    property real rpmPeak: 5200
    property real fuel: 64

    Timer {
        interval: 1400
        running: true
        repeat: true
        onTriggered: {
            window.speed = 30 + Math.random() * 205
            window.rpm = 900 + Math.random() * 6300
            window.rpmPeak = Math.max(window.rpmPeak, window.rpm)
            window.fuel = Math.max(4, window.fuel - 0.7)
        }
    }

    Row {
        id: gauges
        anchors.centerIn: parent
        spacing: 20

        Orbimeter {
            width: 260; height: 260
            antialiased: true
            minimum: 0; maximum: 240
            value: window.speed
            Behavior on value { SmoothedAnimation { velocity: 120 } }
            caption: "km/h"
            labelStep: 20
            minorTickCount: 4
            faceColor: "#f4f1ea"
            zoneList: [
                OrbimeterZone { upperEnd: 200; visible: false },
                OrbimeterZone { upperEnd: 240; color: "#d7261e" }
            ]
            needleColor: "#202020"
        }

        Orbimeter {
            width: 260; height: 260
            antialiased: true
            minimum: 0; maximum: 8000
            value: window.rpm
            Behavior on value { SmoothedAnimation { velocity: 4000 } }
            caption: "rpm"
            labelStep: 1000
            labelSuffix: ""
            faceColor: "#f4f1ea"
            zoneList: [
                OrbimeterZone { upperEnd: 6500; visible: false },
                OrbimeterZone { upperEnd: 8000; color: "#e08a00" }
            ]
            needleList: [
                OrbimeterNeedle { value: window.rpmPeak; color: "#d7261e"; width: 2; knobVisible: false }
            ]
        }

        Orbimeter {
            width: 200; height: 200
            anchors.bottom: gauges.bottom
            antialiased: true
            minimum: 0; maximum: 100
            value: window.fuel
            Behavior on value { SmoothedAnimation { velocity: 2 } }
            caption: "fuel %"
            captionLayout: Orbimeter.CaptionCenter
            scaleAlignment: Orbimeter.AlignLeftBottom
            scaleAngle: 90
            majorTickCount: 4
            faceColor: "#f4f1ea"
            zoneList: [ OrbimeterZone { upperEnd: 15; color: "#d7261e" } ]
            needleWidth: 3
        }
    }
}
