# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Greek writing suite developers
# Read by cpack before it makes the packages. The Debian generator writes the project's one-liner
# as every package's synopsis, above the package's own description, whenever the project has
# one; each package's description already starts with its own synopsis, so the project's goes.
if(CPACK_GENERATOR STREQUAL "DEB")
    unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
