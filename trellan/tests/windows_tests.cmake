# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
greeksuite_add_test(trellan_window_tests SOURCES player_window_tests.cpp
    LINKS trellan_windows common_testing)
greeksuite_test_on_small_screen(trellan_window_tests)
greeksuite_add_test(trellan_listening_menu_tests SOURCES listening_menu_tests.cpp
    fake_media_player.h LINKS trellan_windows)

# The main window on a laptop's screen with large fonts (fonts drawn at 144 dpi, nothing scaled),
# and on a netbook's: it fits, and no control is squeezed below its size.
foreach(screen IN ITEMS laptop netbook)
    add_test(NAME trellan_window_fits_${screen}
             COMMAND trellan_window_tests opensToFitWithTheFocusOnWhatPlays)
    set_property(TEST trellan_window_fits_${screen} PROPERTY ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/${screen}_screen.json")
endforeach()
set_property(TEST trellan_window_fits_laptop APPEND PROPERTY ENVIRONMENT
    "QT_FONT_DPI=144;QT_ENABLE_HIGHDPI_SCALING=0")
