# What the Debian package and the Windows packages both say of themselves: the
# version, the makers, the summary, the homepage and the licence. Both strip
# what they install.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${KANZARO_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engineering unit converter with a Japanese window")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kanzaro.example/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
